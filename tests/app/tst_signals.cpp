// The built program ends cleanly on SIGTERM, SIGINT and SIGHUP once the Firebird client is
// loaded (which catches SIGTERM and SIGINT itself): with its sign-in window open on a
// database, and with the error box of a database that is missing.
#include "db/ConnectionSettings.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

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

} // namespace

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void signalEndsTheProgram_data();
    void signalEndsTheProgram();
};

void TestSignals::signalEndsTheProgram_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("withDatabase");
    const QList<std::pair<const char*, int>> signals_{
        {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& [name, number] : signals_) {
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
    QCOMPARE(::kill(pid_t(pid), signal), 0);

    const bool ended = program.waitForFinished(10000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program kept running after the signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
