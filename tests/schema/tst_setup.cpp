// kavolta-setup as a user runs it: creating a database, refusing an existing one, the first
// Supervisor who can sign in with the password given, and mending the accounts of an existing
// database (a new password, another Supervisor).
#include "db/Db.h"
#include "db/Password.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one run of the setup tool: its exit code and both output streams decoded as UTF-8, so
// a test can check what was printed, what was refused and how the tool ended.
struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the setup tool at KAVOLTA_SETUP_PATH as a separate process with the given arguments and
// standard input. XDG_CONFIG_HOME and XDG_DATA_HOME both point into settingsDir, so the settings
// file and the default database land in the test's temporary directory. whereFollowsTheSettings
// relies on this when it expects settingsDir/data/kavolta/tarnwell.fdb.
Run runSetup(const QStringList& arguments, const QByteArray& input, const QString& settingsDir) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", settingsDir);
    environment.insert("XDG_DATA_HOME", settingsDir + "/data");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KAVOLTA_SETUP_PATH), arguments);
    // The input is written before the write channel is closed. Closing the channel gives the tool
    // end of input, so a password read from stdin ends there even when the input is empty.
    process.write(input);
    process.closeWriteChannel();
    // Waits at most 120000 ms, two minutes, because creating a database can take a while.
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A database with the template's one Supervisor ("admin", "secret"), closed for the tool to use.
QString copyOfTemplate(const QTemporaryDir& dir) {
    // The copy sits in the test's own temporary directory, so the tool can change it without
    // touching the shared template.
    const QString path = dir.filePath("existing.fdb");
    // qFatal stops the whole test program, since every account test needs this copy.
    if (!QFile::copy(TestDatabase::templatePath(), path))
        qFatal("Could not copy the template database");
    // QFile::copy keeps the source's permissions. Making the copy owner-readable and
    // owner-writable lets the tool update it even when the template file is read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// set-password or add-supervisor on the database at path, as a user runs it.
Run runOnAccount(const QString& command, const QString& path, const QString& account,
                 const QByteArray& input, const QTemporaryDir& dir) {
    // The settings directory is the temporary one, the same as for runSetup. No settings of the
    // user running the tests can change which database is used.
    return runSetup({command, "--database", path, "--account", account, "--password-stdin"}, input,
                    dir.path());
}

// Opens its own connection as SYSDBA with an empty password after the tool has exited. Rows come
// ordered by ID_USER, so row 0 is the template's Supervisor and the last row is the account with
// the highest key.
Rows usersOf(const QString& path) {
    Db db;
    db.open(path, "SYSDBA", QString());
    return db.query(
        "SELECT ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT FROM USERS ORDER BY ID_USER");
}

// Reads SQL_LOG in ID order. Tests use it to show that a refused command logged nothing and an
// accepted one logged exactly one statement, with its text.
Rows changeLogOf(const QString& path) {
    Db db;
    db.open(path, "SYSDBA", QString());
    return db.query("SELECT ID,QUERY FROM SQL_LOG ORDER BY ID");
}

} // namespace

// Each slot starts the tool as a process against a fresh QTemporaryDir, so no slot sees another's
// database or settings. Each _data slot supplies the rows that its namesake runs once per row.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void createsDatabaseWithFirstSupervisor();
    void refusesExistingDatabase();
    void usageErrors_data();
    void usageErrors();
    void whereFollowsTheSettings();
    void userNameLengths_data();
    void userNameLengths();
    void setPasswordOfAnAccount();
    void addSupervisor();
    void refusedAccountCommands_data();
    void refusedAccountCommands();
    void accountCommandsOnMissingDatabase_data();
    void accountCommandsOnMissingDatabase();
};

// The admin name and password are typed in mixed case, and the password contains a quote. The
// account is stored as "boss", and the hash verifies against the lower-cased "top'secret". The
// password must never appear in the tool's output.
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
    // The first Supervisor belongs to no company (ID_COM 0) and is active (ACT '1').
    QCOMPARE(users.value(0, "ID_COM").toInt(), 0);
    QCOMPARE(users.text(0, "USERNAME"), QStringLiteral("boss"));
    QCOMPARE(users.text(0, "PRIVILEGE"), QStringLiteral("Supervisor"));
    QCOMPARE(users.text(0, "ACT"), QStringLiteral("1"));
    QVERIFY(Password::verify(users.text(0, "PASS"), "top'secret"));
    QVERIFY(!Password::verify(users.text(0, "PASS"), "wrong"));
    // Creating the database also writes exactly one ASAL row.
    QCOMPARE(db.query("SELECT COUNT(*) FROM ASAL").value(0, 0).toInt(), 1);
}

// The existing file holds bytes that are no database. Exit code 1 and the unchanged bytes show
// that create refuses any file already at the path, whatever it holds.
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

// Missing or unknown arguments end with exit code 2. An empty password line passes argument
// parsing but is refused afterwards with exit code 1.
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
    QTest::newRow("set-password without account")
        << QStringList{"set-password", "--password-stdin"} << QByteArray("pw\n") << 2;
    QTest::newRow("set-password without password option")
        << QStringList{"set-password", "--account", "admin"} << QByteArray() << 2;
    QTest::newRow("add-supervisor without account")
        << QStringList{"add-supervisor", "--password-stdin"} << QByteArray("pw\n") << 2;
    QTest::newRow("add-supervisor without password option")
        << QStringList{"add-supervisor", "--account", "boss"} << QByteArray() << 2;
}

void TestSetup::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const Run run = runSetup(arguments, input, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!run.errors.isEmpty());
    // Whatever the error, no default database appears under the temporary data directory.
    QVERIFY(!QFile::exists(dir.filePath("data/kavolta/tarnwell.fdb")));
}

// "where" prints the default database path derived from XDG_DATA_HOME. A create without --database
// must then make exactly that file and write the settings file under XDG_CONFIG_HOME.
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
    // Masking with group and other read must leave no bits set, so the settings file is readable
    // only by its owner.
    QCOMPARE(settings.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

void TestSetup::userNameLengths_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // One check serves every command; creating a database only to accept a name would be slow.
    QTest::newRow("add-supervisor, 10 characters") << "add-supervisor"
                                                   << "TenLetters" << true;
    // The list elements are C strings, converted to QString on each pass. This adds the rows
    // "create, 11 characters" and "add-supervisor, 11 characters".
    for (const QString command : {"create", "add-supervisor"})
        QTest::addRow("%s, 11 characters", qPrintable(command))
            << command << "ElevenChars" << false;
    QTest::newRow("set-password, 11 characters") << "set-password"
                                                 << "ElevenChars" << false;
}

// The user window holds 10 characters: a longer name is refused, and nothing is written.
void TestSetup::userNameLengths() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    // create needs a path that does not exist yet and names its account with --admin. The account
    // commands need the template copy and take --account.
    const bool create = command == "create";
    const QString path = create ? dir.filePath("new.fdb") : copyOfTemplate(dir);
    const QString nameOption = create ? "--admin" : "--account";
    const Run run = runSetup({command, "--database", path, nameOption, name, "--password-stdin"},
                             "pw\n", dir.path());
    if (accepted) {
        QCOMPARE(run.exitCode, 0);
        const Rows users = usersOf(path);
        // The accepted name is the newest row, stored lower-cased: "TenLetters" becomes
        // "tenletters".
        QCOMPARE(users.text(users.size() - 1, "USERNAME"), name.toLower());
        return;
    }
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("at most 10 characters"), qPrintable(run.errors));
    // A refused create leaves no file. A refused account command leaves only the template's single
    // user and an empty change log.
    if (create) {
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(usersOf(path).size(), 1);
        QCOMPARE(changeLogOf(path).size(), 0);
    }
}

void TestSetup::setPasswordOfAnAccount() {
    QTemporaryDir dir;
    const QString path = copyOfTemplate(dir);
    // "ADMIN" finds the template's "admin", so the account name is matched without regard to case.
    const Run run = runOnAccount("set-password", path, "ADMIN", "New'Secret\n", dir);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.output.contains("New'Secret"));
    const Rows users = usersOf(path);
    QCOMPARE(users.size(), 1);
    // Stored as sign-in compares it: the password in lower case.
    QVERIFY(Password::verify(users.text(0, "PASS"), "new'secret"));
    QVERIFY(!Password::verify(users.text(0, "PASS"), TestDatabase::adminPassword()));
    QCOMPARE(users.text(0, "PRIVILEGE"), QStringLiteral("Supervisor"));
    // Exactly one change is logged: the UPDATE with the new stored hash written into it, equal to
    // the PASS now in the table.
    const Rows log = changeLogOf(path);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.text(0, "QUERY"),
             QStringLiteral("UPDATE USERS SET PASS='%1' WHERE USERNAME='admin'")
                 .arg(users.text(0, "PASS")));
}

// A Client with ID_USER 7 is inserted first, so the new Supervisor must get 8. That is one past
// the highest key, not the user count of 3. The inner block ends this connection before the tool
// runs.
void TestSetup::addSupervisor() {
    QTemporaryDir dir;
    const QString path = copyOfTemplate(dir);
    {
        Db db;
        db.open(path, "SYSDBA", QString());
        db.execute({"INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
                    "VALUES(7,3,'client','x','Client','0')",
                    {}});
    }
    const Run run = runOnAccount("add-supervisor", path, "Chief", "Pass Word\n", dir);
    QCOMPARE(run.exitCode, 0);
    const Rows users = usersOf(path);
    QCOMPARE(users.size(), 3);
    // Rows in ID_USER order: 0 is admin (1), 1 is the client (7), 2 is the new Supervisor (8).
    const int added = 2;
    QCOMPARE(users.value(added, "ID_USER").toInt(), 8);
    QCOMPARE(users.value(added, "ID_COM").toInt(), 0);
    QCOMPARE(users.text(added, "USERNAME"), QStringLiteral("chief"));
    QCOMPARE(users.text(added, "PRIVILEGE"), QStringLiteral("Supervisor"));
    QCOMPARE(users.text(added, "ACT"), QStringLiteral("1"));
    QVERIFY(Password::verify(users.text(added, "PASS"), "pass word"));
    const Rows log = changeLogOf(path);
    QCOMPARE(log.size(), 1);
    // The logged INSERT carries every value quoted, including the numbers, with the new stored
    // hash in place of the password.
    QCOMPARE(log.text(0, "QUERY"),
             QStringLiteral("INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
                            "VALUES('8','0', 'chief', '%1', 'Supervisor', '1')")
                 .arg(users.text(added, "PASS")));
}

// A missing account refuses set-password. For add-supervisor, "Admin" clashes with the existing
// "admin", so names count as taken whatever their case.
void TestSetup::refusedAccountCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("error");
    QTest::newRow("set-password, no such account") << "set-password"
                                                   << "nobody"
                                                   << "no account \"nobody\"";
    QTest::newRow("add-supervisor, name taken in other case") << "add-supervisor"
                                                              << "Admin"
                                                              << "exists already";
}

void TestSetup::refusedAccountCommands() {
    QFETCH(QString, command);
    QFETCH(QString, account);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = copyOfTemplate(dir);
    const Run run = runOnAccount(command, path, account, "pw\n", dir);
    // Either refusal exits with 1 and keeps the template's one account, its original password and
    // an empty change log.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    const Rows users = usersOf(path);
    QCOMPARE(users.size(), 1);
    QVERIFY(Password::verify(users.text(0, "PASS"), TestDatabase::adminPassword()));
    QCOMPARE(changeLogOf(path).size(), 0);
}

void TestSetup::accountCommandsOnMissingDatabase_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("set-password") << "set-password";
    QTest::newRow("add-supervisor") << "add-supervisor";
}

// Without --database the configured data source is used; a database not created yet is named,
// and the command does not create it.
void TestSetup::accountCommandsOnMissingDatabase() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    const Run run =
        runSetup({command, "--account", "boss", "--password-stdin"}, "pw\n", dir.path());
    QCOMPARE(run.exitCode, 1);
    // The same default path that "where" reports for this settings directory. The error must name
    // it, and the command must not create it.
    const QString database = dir.filePath("data/kavolta/tarnwell.fdb");
    QVERIFY2(run.errors.contains(database + " does not exist"), qPrintable(run.errors));
    QVERIFY(!QFile::exists(database));
}

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
