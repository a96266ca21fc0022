// The built program ends cleanly on SIGTERM, SIGINT and SIGHUP once the Firebird client is
// loaded (which catches SIGTERM and SIGINT itself): with its sign-in window open on a
// database, and with the error box of a database that is missing. And a program that handles
// the signals as the program does ends at once with work under way: a report build of several
// seconds, a PDF of hundreds of pages, a long statement, a statement waiting on a database
// server that does not answer.
#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QList<std::pair<const char*, int>> QuitSignals{
    {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};

// How long the program may take to end once the signal came; the work it stops would take
// seconds more.
constexpr qint64 PromptMs = 2000;

// Starts the program and waits until it says it has started its work.
bool startWork(QProcess& program, const QStringList& arguments) {
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(ENDING_PROGRAM), arguments);
    if (!program.waitForStarted())
        return false;
    while (!program.canReadLine()) {
        if (!program.waitForReadyRead(60000))
            return false;
    }
    return program.readLine() == "started\n";
}

// Sends the signal; returns how long the program took to end, or -1 when it did not end.
qint64 endBySignal(QProcess& program, int signal) {
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    if (::kill(pid_t(program.processId()), signal) != 0)
        return -1;
    const bool ended = program.waitForFinished(30000);
    const qint64 took = sinceSignal.elapsed();
    if (!ended)
        program.kill();
    return ended ? took : -1;
}

// True once the process has mapped the Firebird client library.
bool hasLoadedFirebirdClient(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfbclient");
}

// True once the process holds the file open.
bool hasOpen(qint64 pid, const QString& path) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList entries = fds.entryList(QDir::Files | QDir::System);
    for (const QString& fd : entries) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == path)
            return true;
    }
    return false;
}

// The process's limit of the size of a core file, as "soft hard" ("0 0": no core file).
QByteArray coreFileLimit(qint64 pid) {
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : limits.readAll().split('\n'))
        if (line.startsWith("Max core file size"))
            return line.mid(int(qstrlen("Max core file size")))
                .simplified()
                .split(' ')
                .mid(0, 2)
                .join(' ');
    return {};
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void signalEndsTheProgram_data();
    void signalEndsTheProgram();
    void signalDuringAReport_data();
    void signalDuringAReport();
    void signalDuringALongStatement_data();
    void signalDuringALongStatement();
    void cleanupTestCase();

private:
    FirebirdServer m_server;
    QString m_database;
};

void TestSignals::initTestCase() {
    if (!FirebirdServer::unavailableReason().isEmpty())
        return;
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    m_database = m_server.copyDatabase(QStringLiteral("ending.fdb"), TestDatabase::templatePath());
    QVERIFY2(!m_database.isEmpty(), qPrintable(m_server.error()));
}

void TestSignals::signalEndsTheProgram_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("withDatabase");
    for (const auto& [name, number] : QuitSignals) {
        QTest::addRow("%s, sign-in on a database", name) << number << true;
        QTest::addRow("%s, no database", name) << number << false;
    }
}

void TestSignals::signalEndsTheProgram() {
    QFETCH(int, signal);
    QFETCH(bool, withDatabase);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString data = home.filePath(QStringLiteral("data"));
    const QString database = QDir(data).filePath(QStringLiteral("kavolta/tarnwell.fdb"));
    if (withDatabase) {
        // The program's default data source, as set-up makes it.
        QVERIFY(QDir().mkpath(QFileInfo(database).absolutePath()));
        QVERIFY(QFile::copy(TestDatabase::templatePath(), database));
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KAVOLTA_PATH), QStringList());
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();

    if (withDatabase)
        QTRY_VERIFY_WITH_TIMEOUT(hasOpen(pid, database), 30000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(hasLoadedFirebirdClient(pid), 30000);
    // The passwords the program holds never reach a core file.
    QCOMPARE(coreFileLimit(pid), QByteArray("0 0"));
    QCOMPARE(::kill(pid_t(pid), signal), 0);

    const bool ended = program.waitForFinished(10000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program kept running after the signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestSignals::signalDuringAReport_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("outcome");
    for (const auto& [name, number] : QuitSignals)
        QTest::addRow("%s during the build", name) << "view" << number << "no preview";
    QTest::newRow("SIGTERM while saving the PDF") << "pdf" << SIGTERM << "no PDF";
    QTest::newRow("SIGTERM while printing to a PDF file") << "print" << SIGTERM << "no PDF";
}

// While the build of a daily report (of several seconds) handles the windows' events, or while
// the report is saved as a PDF file or printed into one, the program stops the work as Cancel does
// and ends at once: no box, no preview (no PDF file, not even a part of one), no crash, exit
// status 0.
void TestSignals::signalDuringAReport() {
    QFETCH(QString, work);
    QFETCH(int, signal);
    QFETCH(QString, outcome);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("daily.pdf"));
    QProcess program;
    QVERIFY(startWork(program,
                      work == QLatin1String("view") ? QStringList{work} : QStringList{work, pdf}));
    const qint64 took = endBySignal(program, signal);
    QVERIFY2(took >= 0, "the program kept running after the signal");
    QVERIFY2(took < PromptMs, qPrintable(QString::number(took)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), outcome + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(pdf));
}

void TestSignals::signalDuringALongStatement_data() {
    QTest::addColumn<bool>("serverStops");
    QTest::newRow("the server works on it") << false;
    QTest::newRow("the server does not answer") << true;
}

// SIGTERM while an action's statement runs for many seconds on a server, or waits on a server
// that has stopped answering: the action stops without a word, the program ends at once, and
// the server keeps nothing of it.
void TestSignals::signalDuringALongStatement() {
    QFETCH(bool, serverStops);
    if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QProcess program;
    QVERIFY(startWork(
        program, {QStringLiteral("statement"), m_database, m_server.user(), m_server.password()}));
    QTest::qWait(300);
    if (serverStops)
        QVERIFY(m_server.pause());
    const qint64 took = endBySignal(program, SIGTERM);
    QVERIFY(m_server.resume());
    QVERIFY2(took >= 0, "the program kept running after the signal");
    QVERIFY2(took < PromptMs, qPrintable(QString::number(took)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Stopped as Cancel stops an action: without a box.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    Db check;
    check.open(m_database, m_server.user(), m_server.password());
    QCOMPARE(check.query("SELECT COUNT(*) FROM MEDTP WHERE ID_MEDIA_TP = 77").value(0, 0).toInt(),
             0);
}

void TestSignals::cleanupTestCase() {
    m_server.stop();
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
