// A vocabulary window on a Firebird server that restarts while the window is open: the entry
// typed before the restart is saved once, and the window keeps working.
#include "app/Menu.h"
#include "db/ConnectionSettings.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestServerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void entryTypedBeforeARestartIsSavedOnce();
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
    ScriptedMessages messages;
    auto frame = showActiveFrame();
    typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
    WindowDriver d(frame->openItemWindow("type"));
    QVERIFY(d.window());
    QVERIFY(d.press(ToolRole::Add));
    d.type("TxtName", "Radio");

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

void TestServerWindow::cleanupTestCase() {
    m_check.close();
    m_server.stop();
}

QTEST_MAIN(TestServerWindow)
#include "tst_server_window.moc"
