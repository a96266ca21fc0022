// kavolta-setup as a user runs it: creating a database, refusing an existing one, and the
// first Supervisor who can sign in with the password given.
#include "db/Db.h"
#include "db/Password.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

Run runSetup(const QStringList& arguments, const QByteArray& input, const QString& settingsDir) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsDir);
    environment.insert("XDG_DATA_HOME", settingsDir + "/data");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KAVOLTA_SETUP_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void createsDatabaseWithFirstSupervisor();
    void refusesExistingDatabase();
    void usageErrors_data();
    void usageErrors();
    void whereFollowsTheSettings();
};

void TestSetup::createsDatabaseWithFirstSupervisor() {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.fdb");
    const Run run = runSetup({"create", "--database", path, "--admin", "Boss", "--password-stdin"},
                             "Top'Secret\n", dir.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.output.contains(path));
    QVERIFY(!run.output.contains("Top'Secret"));

    Db db;
    db.open(path, "SYSDBA", QString());
    const Rows users = db.query("SELECT ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT FROM USERS");
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.value(0, "ID_USER").toInt(), 1);
    QCOMPARE(users.value(0, "ID_COM").toInt(), 0);
    QCOMPARE(users.text(0, "USERNAME"), QStringLiteral("boss"));
    QCOMPARE(users.text(0, "PRIVILEGE"), QStringLiteral("Supervisor"));
    QCOMPARE(users.text(0, "ACT"), QStringLiteral("1"));
    QVERIFY(Password::verify(users.text(0, "PASS"), "top'secret"));
    QVERIFY(!Password::verify(users.text(0, "PASS"), "wrong"));
    QCOMPARE(db.query("SELECT COUNT(*) FROM ASAL").value(0, 0).toInt(), 1);
}

void TestSetup::refusesExistingDatabase() {
    QTemporaryDir dir;
    const QString path = dir.filePath("existing.fdb");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    const Run run = runSetup({"create", "--database", path, "--admin", "boss", "--password-stdin"},
                             "pw\n", dir.path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errors.contains("already exists"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a database"));
}

void TestSetup::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no command") << QStringList{} << QByteArray() << 2;
    QTest::newRow("unknown command") << QStringList{"drop"} << QByteArray() << 2;
    QTest::newRow("no admin") << QStringList{"create", "--password-stdin"} << QByteArray("pw\n")
                              << 2;
    QTest::newRow("no password option")
        << QStringList{"create", "--admin", "boss"} << QByteArray() << 2;
    QTest::newRow("empty password")
        << QStringList{"create", "--admin", "boss", "--password-stdin"} << QByteArray("\n") << 1;
}

void TestSetup::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const Run run = runSetup(arguments, input, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!run.errors.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("data/kavolta/tarnwell.fdb")));
}

void TestSetup::whereFollowsTheSettings() {
    QTemporaryDir dir;
    const Run first = runSetup({"where"}, {}, dir.path());
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.output.trimmed(), dir.filePath("data/kavolta/tarnwell.fdb"));
    // The default data source resolves to the embedded file, and create makes exactly that.
    const Run create =
        runSetup({"create", "--admin", "boss", "--password-stdin"}, "pw\n", dir.path());
    QCOMPARE(create.exitCode, 0);
    QVERIFY(QFile::exists(first.output.trimmed()));
    QFile settings(dir.filePath("Kavolta/Kavolta.ini"));
    QVERIFY(settings.exists());
    QCOMPARE(settings.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
