// A vocabulary window on a Firebird server that restarts while the window is open: the entry
// typed before the restart is saved once, and the window keeps working. And one on a server that
// stops answering during a save: the user is told so within seconds, and once the server goes on
// the next Save saves the entry.
#include "app/Menu.h"
#include "db/CallWatch.h"
#include "db/ConnectionSettings.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A signed-in frame whose vocabulary window of a menu item holds a new entry's name, typed.
struct NewEntry {
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame = showActiveFrame();
    WindowDriver d;

    NewEntry(const QString& item, const QString& name) {
        typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
        d.setWindow(frame->openItemWindow(item));
        if (d.window() && d.press(ToolRole::Add))
            d.type("TxtName", name);
    }
};

} // namespace

class TestServerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void entryTypedBeforeARestartIsSavedOnce();
    void saveWhileTheServerDoesNotAnswer();
    void cleanupTestCase();

private:
    FirebirdServer m_server;
    QTemporaryDir m_settings;
    Db m_check;
};

void TestServerWindow::initTestCase() {
    if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    const QString database = m_server.createDatabase(QStringLiteral("window.fdb"));
    QVERIFY2(!database.isEmpty(), qPrintable(m_server.error()));
    isolateSettings(m_settings.path());
    ConnectionSettings::writeDefaults();
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), database);
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta")
        .setValue("Password", m_server.password());
    m_check.open(database, m_server.user(), m_server.password());
}

void TestServerWindow::entryTypedBeforeARestartIsSavedOnce() {
    NewEntry entry("type", "Radio");
    const WindowDriver& d = entry.d;
    const ScriptedMessages& messages = entry.messages;
    QVERIFY(d.window());

    QVERIFY2(m_server.stop() && m_server.start(), qPrintable(m_server.error()));
    QVERIFY(d.press(ToolRole::Save));
    QCOMPARE(messages.texts(), QStringList{"Data Saved"});

    m_check.reopen();
    QCOMPARE(m_check.query("SELECT COUNT(*) FROM MEDTP WHERE TP_NAME='Radio'").value(0, 0).toInt(),
             1);
    QCOMPARE(m_check.query("SELECT COUNT(*) FROM SQL_LOG").value(0, 0).toInt(), 1);
    // The next actions work on the same window.
    QVERIFY(d.choose("CmbCariType", "Radio - 1"));
    QVERIFY(d.press(ToolRole::Edit));
    d.type("TxtName", "Radio FM");
    QVERIFY(d.press(ToolRole::Save));
    QCOMPARE(messages.last().text, QStringLiteral("Data Updated"));
    QCOMPARE(m_check.query("SELECT TP_NAME FROM MEDTP").text(0, 0), QStringLiteral("Radio FM"));
}

// The server's process stops as the user saves a new industry (the program's own time limits).
void TestServerWindow::saveWhileTheServerDoesNotAnswer() {
    NewEntry entry("Industry", "Shipping");
    const WindowDriver& d = entry.d;
    const ScriptedMessages& messages = entry.messages;
    QVERIFY(d.window());

    QVERIFY(m_server.pause());
    QElapsedTimer sinceSave;
    sinceSave.start();
    const bool saved = d.press(ToolRole::Save);
    const qint64 took = sinceSave.elapsed();
    QVERIFY(m_server.resume());
    QVERIFY(saved);
    QVERIFY2(took >= CallWatch::answerLimit().count() - 1000 &&
                 took < CallWatch::answerLimit().count() + 3000,
             qPrintable(QString::number(took)));
    QCOMPARE(messages.texts(),
             QStringList{"The database server does not answer (it may have stopped, or the "
                         "network to it may be down); nothing of this action was saved. Please "
                         "try again in a while: the program connects to the server anew once "
                         "it answers."});
    QCOMPARE(
        m_check.query("SELECT COUNT(*) FROM IND WHERE IND_NAME='Shipping'").value(0, 0).toInt(), 0);

    QVERIFY(d.press(ToolRole::Save));
    QCOMPARE(messages.last().text, QStringLiteral("Data Saved"));
    QCOMPARE(
        m_check.query("SELECT COUNT(*) FROM IND WHERE IND_NAME='Shipping'").value(0, 0).toInt(), 1);
}

void TestServerWindow::cleanupTestCase() {
    m_check.close();
    m_server.stop();
}

QTEST_MAIN(TestServerWindow)
#include "tst_server_window.moc"
