// The daily report window on the tests' own Firebird server, whose process stops as the window
// builds a report: the build ends with a message that says so within the answer limit, no
// preview opens, the window is back at rest, and once the server goes on View shows the report.
// While it waits the windows go on, and Cancel in its progress box stops it at once.
#include "db/CallWatch.h"
#include "db/ConnectionSettings.h"
#include "platform/ReportPreview.h"
#include "platform/WindowRegistry.h"
#include "reports/frmDailyReport.h"
#include "tests/reports/ReportData.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/WindowDriver.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace std::chrono_literals;

class TestReportServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buildWhileTheServerDoesNotAnswer();
    void cancelWhileTheServerDoesNotAnswer();
    void cleanupTestCase();

private:
    FirebirdServer m_server;
    // The report world, seeded in a database of its own and copied onto the server.
    std::unique_ptr<ReportWorld> m_world;
};

void TestReportServer::initTestCase() {
    if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    m_world = std::make_unique<ReportWorld>();
    for (int key = 1; key <= 3; ++key)
        addAssessedArticle(m_world->db, {.key = key});
    m_world->db.close();
    const QString database =
        m_server.copyDatabase(QStringLiteral("reports.fdb"), m_world->database.path());
    QVERIFY2(!database.isEmpty(), qPrintable(m_server.error()));
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), database);
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta")
        .setValue("Password", m_server.password());
    CallWatch::setAnswerLimit(1500ms);
}

void TestReportServer::buildWhileTheServerDoesNotAnswer() {
    QMdiArea area;
    WindowRegistry windows(&area);
    WindowDriver d(windows.show("frmDailyReport", [&] { return new frmDailyReport(windows); }));
    d.choose("cbComp", "Acme - 1");
    d.typeDate("dtDaily", QDate(2004, 9, 9));
    auto* view = d.control<QToolButton>("cmdView");
    const QString preview = ReportPreview::windowName("Daily Report");

    // The build handles the windows' events first as it starts reading for the report.
    QElapsedTimer sinceStop;
    QTimer::singleShot(0, &area, [&] {
        QVERIFY(m_server.pause());
        sinceStop.start();
    });
    view->click();
    const qint64 took = sinceStop.elapsed();
    QVERIFY(m_server.resume());
    QVERIFY(sinceStop.isValid());
    QVERIFY2(took < CallWatch::answerLimit().count() + 1500, qPrintable(QString::number(took)));
    QCOMPARE(m_world->messages.texts().size(), 1);
    QVERIFY2(m_world->messages.last().text.startsWith("The database server does not answer"),
             qPrintable(m_world->messages.last().text));
    QVERIFY(!windows.find(preview));
    QVERIFY(view->isEnabled());
    QVERIFY(d.control<QProgressBar>("pb")->isHidden());

    view->click();
    QCOMPARE(m_world->messages.texts().size(), 1);
    QVERIFY(windows.find(preview));
}

void TestReportServer::cancelWhileTheServerDoesNotAnswer() {
    // Only Cancel ends the wait soon.
    CallWatch::setAnswerLimit(30s);
    const auto answerLimit = qScopeGuard([] { CallWatch::setAnswerLimit(1500ms); });
    QMdiArea area;
    WindowRegistry windows(&area);
    QWidget* window = windows.show("frmDailyReport", [&] { return new frmDailyReport(windows); });
    WindowDriver d(window);
    d.choose("cbComp", "Acme - 1");
    d.typeDate("dtDaily", QDate(2004, 9, 9));
    auto* view = d.control<QToolButton>("cmdView");
    const QStringList shown = m_world->messages.texts();

    // The windows' timers go on as the frame's clock does.
    int ticks = 0;
    QTimer clock;
    clock.callOnTimeout([&] { ++ticks; });
    clock.start(100);
    QVERIFY(m_server.pause());
    // Once its progress box shows, a moment after the click, the user clicks its Cancel.
    QElapsedTimer sinceView;
    qint64 boxAfter = 0;
    QElapsedTimer sinceCancel;
    QTimer user;
    user.callOnTimeout([&] {
        auto* box = window->findChild<QProgressDialog*>();
        if (!box || !box->isVisible())
            return;
        user.stop();
        boxAfter = sinceView.elapsed();
        sinceCancel.start();
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    user.start(50);
    sinceView.start();
    view->click();
    const qint64 took = sinceCancel.elapsed();
    QVERIFY(m_server.resume());
    QVERIFY(sinceCancel.isValid());
    QVERIFY2(boxAfter < 2000, qPrintable(QString::number(boxAfter)));
    QVERIFY2(took < 1500, qPrintable(QString::number(took)));
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
    QCOMPARE(m_world->messages.texts(), shown);
    const QString preview = ReportPreview::windowName("Daily Report");
    QVERIFY(!windows.find(preview));
    QVERIFY(view->isEnabled());
    QVERIFY(d.control<QProgressBar>("pb")->isHidden());

    view->click();
    QCOMPARE(m_world->messages.texts(), shown);
    QVERIFY(windows.find(preview));
}

void TestReportServer::cleanupTestCase() {
    CallWatch::setAnswerLimit(10s);
    m_server.stop();
}

QTEST_MAIN(TestReportServer)
#include "tst_report_server.moc"
