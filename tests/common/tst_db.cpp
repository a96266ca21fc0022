// The database layer on a fresh database per case: the key rule, the change log that commits
// with its change, rows-changed reporting and connection failures.
#include "common/ModVell.h"
#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "db/Ending.h"
#include "db/FreshTransaction.h"
#include "db/LoadedRow.h"
#include "db/PickedRow.h"
#include "db/StatementBuilder.h"
#include "db/TextOrder.h"
#include "db/WorkerConnection.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <sys/mount.h>

// Exercises the database layer through Qt Test slots. Most slots open their own TestDatabase and
// drive Db through execute, executeLogged, executeMany, cursors, worker connections or a second
// connection on another thread. They then read the outcome back through test.query or test.count,
// so each check sees what that connection can see. Data-driven slots pair an X_data method, which
// adds columns and rows, with a body that QFETCHes those columns under the same names. Statement
// is declared a metatype so it can be a QTest data column in
// overlongTextIsRefusedBeforeWriting_data.
Q_DECLARE_METATYPE(Statement)

class TestDb : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test function; a slot named X_data supplies rows, and X
    // runs once per row.
    void nextKey_data();
    void nextKey();
    void nextKeyRefusesOddNames();
    void loggedStatementAndItsLogRow();
    void firstLogIdIsOneThenFollows();
    void keySequencesMadeOnFirstUse();
    void logKeyAnotherConnectionCommittedIsPassed_data();
    void logKeyAnotherConnectionCommittedIsPassed();
    void failedStatementLeavesNothing();
    void actionFailingHalfwayLeavesNothing();
    void failingLogInsertLeavesNothing();
    void emptyTextIsStoredAsLogged();
    void statementThatMustChangeARow();
    void longStatementIsLoggedWhole();
    void blobTextRoundTrip();
    void openFailureNamesSourceNotPassword();
    void fullDiskIsNamed();
    void schemaHasItsTablesAndDefaults();
    void nestedTransactionJoinsTheOuterOne_data();
    void nestedTransactionJoinsTheOuterOne();
    void masterWithDependentsWhoseLastLogFails();
    void missingNumberAndDateAreNull();
    void overlongTextIsRefusedBeforeWriting_data();
    void overlongTextIsRefusedBeforeWriting();
    void overlongTextInWorkTableRows();
    void manyRowsWrittenAsGiven();
    void textsOfBlobColumnsWhole_data();
    void textsOfBlobColumnsWhole();
    void textsOrderedAsTheDatabaseOrdersThem();
    void workerRunsWorkOnItsOwnConnection();
    void cancelStopsTheWorkerAtOnce_data();
    void cancelStopsTheWorkerAtOnce();
    void twoDesksSavingAtOnce();
    void twoDesksTakingTheSameKey();
    void lockOfARowAnotherDeskLockedMeanwhile_data();
    void lockOfARowAnotherDeskLockedMeanwhile();
    void cursorReadsInBatches();
    void listedRowsKeepTheirWholeRows();
};

// Each row gives the keys already in MEDTP and the key nextKey must give: one past the largest
// key, not past the last inserted or the row count, and 1 on an empty table. For 3, 9, 4 the
// largest is 9, so 10.
void TestDb::nextKey_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("next");
    QTest::newRow("empty table") << QList<int>{} << 1;
    QTest::newRow("9 and 10") << QList<int>{9, 10} << 11;
    QTest::newRow("3, 9, 4") << QList<int>{3, 9, 4} << 10;
}

void TestDb::nextKey() {
    QFETCH(QList<int>, keys);
    QFETCH(int, next);
    TestDatabase test;
    // The keys go in through execute, unlogged, so MEDTP alone holds them when nextKey reads.
    for (int key : keys)
        test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {key, "t"}});
    QCOMPARE(test.db().nextKey("MEDTP"), next);
}

void TestDb::nextKeyRefusesOddNames() {
    TestDatabase test;
    // A table name that carries a semicolon and a second statement must throw ProgrammingError
    // rather than run.
    QVERIFY_THROWS_EXCEPTION(ProgrammingError, test.db().nextKey("MEDTP; DROP TABLE X"));
}

void TestDb::loggedStatementAndItsLogRow() {
    TestDatabase test;
    // The title holds two single quotes, so the logged text shows how values are written into it.
    const Statement insert{"INSERT INTO ART(ID_ART,TITLE) VALUES('?','?')", {1, "Rock'n'roll"}};
    // executeLogged returns the number of rows changed: 1 for one insert.
    QCOMPARE(test.db().executeLogged(insert), 1);
    const Rows art = test.query("SELECT TITLE FROM ART");
    QCOMPARE(art.size(), 1);
    QCOMPARE(art.text(0, "TITLE"), QStringLiteral("Rock'n'roll"));
    const Rows log = test.query("SELECT ID,IS_SYNCED,QUERY FROM SQL_LOG");
    QCOMPARE(log.size(), 1);
    // On a fresh database the first log row gets ID 1, and IS_SYNCED starts as the text 0.
    QCOMPARE(log.value(0, "ID").toInt(), 1);
    QCOMPARE(log.text(0, "IS_SYNCED"), QStringLiteral("0"));
    // The log keeps the statement with its values filled in: each value goes between quotes,
    // number or not, and each ' inside a value is doubled, so 1 becomes '1' and Rock'n'roll
    // becomes 'Rock''n''roll'.
    QCOMPARE(log.text(0, "QUERY"),
             QStringLiteral("INSERT INTO ART(ID_ART,TITLE) VALUES('1','Rock''n''roll')"));
}

void TestDb::firstLogIdIsOneThenFollows() {
    TestDatabase test;
    // Log rows 1 to 41 are written directly, unlogged, so the next logged change must take 42, one
    // past the largest ID already there.
    for (int i = 1; i <= 41; ++i)
        test.db().execute({"INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) VALUES(?,'0','x')", {i}});
    test.db().executeLogged({"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?'", {"Yes", 1}});
    QCOMPARE(test.query("SELECT MAX(ID) FROM SQL_LOG").value(0, 0).toInt(), 42);
    // The statements of one action follow in their order.
    test.db().executeLogged(
        QList<Statement>{{"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?'", {"a", 1}},
                         {"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?'", {"b", 1}},
                         {"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?'", {"c", 1}}});
    // The three statements of the one call must take 43, 44 and 45 in list order; the loop checks
    // row r against 43 + r and the letter 'a' + r.
    const Rows log = test.query("SELECT ID, QUERY FROM SQL_LOG WHERE ID > 42 ORDER BY ID");
    QCOMPARE(log.size(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(log.value(row, "ID").toInt(), 43 + row);
        QCOMPARE(
            log.text(row, "QUERY"),
            QStringLiteral("UPDATE ASAL SET LOGO='%1' WHERE ID_ASAL='1'").arg(QChar('a' + row)));
    }
}

// A database made before the key sequences were part of the schema: the first logged change and
// the first reserved key make them, past the keys already in use.
void TestDb::keySequencesMadeOnFirstUse() {
    TestDatabase test;
    // Dropping KEY_SQL_LOG and KEY_COM leaves a database without either sequence.
    for (const char* sequence : {"KEY_SQL_LOG", "KEY_COM"})
        test.db().execute({QStringLiteral("DROP SEQUENCE ") + QLatin1String(sequence), {}});
    // Log key 7 and COM key 4, the latter present only as FOC.ID_COM, are the keys the remade
    // sequences must start past.
    test.db().execute({"INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) VALUES(7,'0','x')", {}});
    test.db().execute({"INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME) VALUES(1,4,'left behind')", {}});
    // desk is a second connection, opened without arguments, that makes the first use of the
    // missing sequences.
    Db desk;
    desk.open();
    desk.executeLogged({"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?'", {"Yes", 1}});
    // reserveKey must give 5, past the 4 that exists only in FOC.ID_COM.
    QCOMPARE(desk.reserveKey("COM"), 5);
    // The logged change took 8, one past the 7 written directly.
    QCOMPARE(test.query("SELECT MAX(ID) FROM SQL_LOG").value(0, 0).toInt(), 8);
    // Both sequences exist again in the system table after that first use.
    QCOMPARE(test.query("SELECT COUNT(*) FROM RDB$GENERATORS "
                        "WHERE RDB$GENERATOR_NAME IN ('KEY_SQL_LOG','KEY_COM')")
                 .value(0, 0)
                 .toInt(),
             2);
}

// Each set of rows runs once on the embedded file and once on a server copy; the server rows skip
// when no server is available.
void TestDb::logKeyAnotherConnectionCommittedIsPassed_data() {
    QTest::addColumn<bool>("onServer");
    QTest::addColumn<int>("statements");
    // Statements this long are logged a call each: those of an attempt are undone together.
    QTest::addColumn<bool>("longTexts");
    // The log keys the other program commits.
    QTest::addColumn<QList<int>>("others");
    for (const bool server : {false, true}) {
        const char* place = server ? "server" : "file";
        // With one statement the other program takes key 2, the one the desk's next log row would
        // get; with three statements it takes 2 to 4. With three long statements it takes only 4,
        // the key the last of the three would get.
        QTest::addRow("%s, one statement", place) << server << 1 << false << QList<int>{2};
        QTest::addRow("%s, three statements", place) << server << 3 << false << QList<int>{2, 3, 4};
        QTest::addRow("%s, three long statements, the last key taken", place)
            << server << 3 << true << QList<int>{4};
    }
}

// Another program wrote change-log rows under the keys the sequence hands out next, and
// committed them while this desk's action was under way (its snapshot does not show them): the
// desk's log rows take the keys after them, and the whole action stands.
void TestDb::logKeyAnotherConnectionCommittedIsPassed() {
    QFETCH(bool, onServer);
    QFETCH(int, statements);
    QFETCH(bool, longTexts);
    QFETCH(QList<int>, others);
    // server is filled only for server rows; TestDatabase gets the optional either way.
    std::optional<TestDatabase::OnServer> server;
    if (onServer) {
        // An empty reason means a server can be used; otherwise its text becomes the skip message.
        if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        server = copyOnServer();
        QVERIFY(server);
    }
    TestDatabase test(server);
    Db desk;
    desk.open();
    // With longTexts each statement carries a 40000-character text whose cast is never NULL, so
    // the WHERE stays true and the row changes the same way; only the statement's length differs.
    const auto logoChange = [longTexts](const QString& logo) {
        if (longTexts)
            return Statement{"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?' AND "
                             "CAST('?' AS BLOB SUB_TYPE TEXT) IS NOT NULL",
                             {logo, 1, QString(40000, u'x')}};
        return Statement{"UPDATE ASAL SET LOGO='?' WHERE ID_ASAL='?'", {logo, 1}};
    };
    // action is opened before the other program's rows exist and committed after they are, so they
    // are committed inside its span.
    Transaction action(desk);
    desk.executeLogged(logoChange(QStringLiteral("first")));
    // The other program is test.db(), a connection apart from desk, writing log rows unlogged
    // under each key of others.
    for (int key : others)
        test.db().execute({"INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) VALUES(?,'0','other')", {key}});
    QList<Statement> changes;
    for (int i = 0; i < statements; ++i)
        changes << logoChange(QStringLiteral("then %1").arg(i));
    // All statements go in one call, and their log rows must step past every key the other program
    // took.
    desk.executeLogged(changes);
    action.commit();

    // ASAL's logo ends as the last change of the list, "then 2" for three statements, so no
    // statement was lost or run twice.
    QCOMPARE(test.query("SELECT LOGO FROM ASAL").text(0, 0),
             QStringLiteral("then %1").arg(statements - 1));
    const Rows log = test.query("SELECT ID, QUERY FROM SQL_LOG ORDER BY ID");
    // One log row for the first change, one for each key of the other program and one per
    // statement: 1 + 3 + 3 = 7 for three statements.
    QCOMPARE(log.size(), 1 + others.size() + statements);
    QCOMPARE(log.text(0, "QUERY"), logoChange(QStringLiteral("first")).loggedText());
    // The desk's rows follow the other program's, once each.
    for (int i = 0; i < statements; ++i)
        QCOMPARE(log.text(1 + int(others.size()) + i, "QUERY"), changes.at(i).loggedText());
}

void TestDb::failedStatementLeavesNothing() {
    TestDatabase test;
    test.db().executeLogged({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, "a"}});
    // A second insert under key 1 fails on the duplicate key; the counts of 1 below show that
    // neither its row nor a log row for it remains.
    QVERIFY_THROWS_EXCEPTION(
        DbError, test.db().executeLogged(
                     {"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, "duplicate"}}));
    QCOMPARE(test.count("MEDTP"), 1);
    QCOMPARE(test.count("SQL_LOG"), 1);
}

void TestDb::actionFailingHalfwayLeavesNothing() {
    TestDatabase test;
    test.db().execute({"INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES(1,7,'d')", {}});
    test.db().execute({"INSERT INTO MED(ID_MEDIA,MEDIA_NAME) VALUES(7,'m')", {}});
    // The middle statement names a missing table, so the first delete has already run when the
    // call fails; the counts after show it was undone with the rest and nothing was logged.
    const QList<Statement> deleteMedia{
        {"DELETE FROM MEDDIV WHERE ID_MEDIA='?'", {7}},
        {"DELETE FROM NO_SUCH_TABLE WHERE ID_MEDIA='?'", {7}},
        {"DELETE FROM MED WHERE ID_MEDIA='?'", {7}},
    };
    QVERIFY_THROWS_EXCEPTION(DbError, test.db().executeLogged(deleteMedia));
    QCOMPARE(test.count("MEDDIV"), 1);
    QCOMPARE(test.count("MED"), 1);
    QCOMPARE(test.count("SQL_LOG"), 0);
}

void TestDb::failingLogInsertLeavesNothing() {
    TestDatabase test;
    // This database refuses change-log rows over 60 characters.
    test.db().execute({"ALTER TABLE SQL_LOG ADD CONSTRAINT CK_SHORT_LOG "
                       "CHECK (CHAR_LENGTH(QUERY) <= 60)",
                       {}});
    const Statement insert{"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')",
                           {1, "a name long enough to break the log"}};
    QVERIFY_THROWS_EXCEPTION(DbError, test.db().executeLogged(insert));
    QCOMPARE(test.count("MEDTP"), 0);
    QCOMPARE(test.count("SQL_LOG"), 0);
    // The same statement text with a short name fits the limit and goes through with its log row,
    // so the failure left the connection usable.
    test.db().executeLogged({insert.text, {1, "short"}});
    QCOMPARE(test.count("MEDTP"), 1);
    QCOMPARE(test.count("SQL_LOG"), 1);
}

void TestDb::emptyTextIsStoredAsLogged() {
    TestDatabase test;
    // QString() is a null string, yet it goes in as '' both in the table and in the log, not as
    // NULL.
    test.db().executeLogged(
        {"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, QString()}});
    QCOMPARE(test.query("SELECT COUNT(*) FROM MEDTP WHERE TP_NAME = ''").value(0, 0).toInt(), 1);
    QCOMPARE(test.query("SELECT QUERY FROM SQL_LOG").text(0, "QUERY"),
             QStringLiteral("INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('1','')"));
}

void TestDb::statementThatMustChangeARow() {
    TestDatabase test;
    // mustChangeRow marks the update so that changing no row is an error; no MEDTP row has key 5,
    // so it throws NoRowChanged and leaves no log row.
    const Statement update =
        mustChangeRow({"UPDATE MEDTP SET TP_NAME='?' WHERE ID_MEDIA_TP='?'", {"x", 5}});
    QVERIFY_THROWS_EXCEPTION(NoRowChanged, test.db().executeLogged(update));
    QCOMPARE(test.count("SQL_LOG"), 0);
    // Without the mark, an update of no row is no failure: it reports 0 rows.
    QCOMPARE(test.db().executeLogged({update.text, update.values}), 0);
}

void TestDb::longStatementIsLoggedWhole() {
    TestDatabase test;
    // 12000 single quotes: the table keeps them as given, while in the log each one is doubled.
    const QString summary(12000, QLatin1Char('\''));
    test.db().executeLogged({"INSERT INTO ART(ID_ART,SUMMARY) VALUES('?','?')", {1, summary}});
    QCOMPARE(test.query("SELECT SUMMARY FROM ART").text(0, "SUMMARY"), summary);
    // The log's length is that of the statement with '' as the summary plus 24000, so nothing of
    // the text was cut.
    QCOMPARE(test.query("SELECT QUERY FROM SQL_LOG").text(0, "QUERY").size(),
             QStringLiteral("INSERT INTO ART(ID_ART,SUMMARY) VALUES('1','')").size() + 24000);
}

void TestDb::blobTextRoundTrip() {
    TestDatabase test;
    // The same text, with accented letters, a dash and curly quotes, goes into COMMENT and into
    // TITLE.
    const QString text = QStringLiteral("Berita ekonomi – “kutipan” é ü");
    test.db().execute(
        {"INSERT INTO ART(ID_ART,COMMENT,TITLE) VALUES('?','?','?')", {3, text, text}});
    const Rows rows = test.query("SELECT COMMENT,TITLE FROM ART WHERE ID_ART=?", {3});
    QCOMPARE(rows.text(0, "COMMENT"), text);
    // The lowercase "title" still finds the TITLE column of the result.
    QCOMPARE(rows.text(0, "title"), text);
}

void TestDb::openFailureNamesSourceNotPassword() {
    TestDatabase test;
    // A password is stored in the user settings; the checks below require the error text to leave
    // it out.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta");
    settings.setValue("Password", "hunter2-secret");
    settings.sync();
    // The data source points at a path that does not exist, so open() must fail.
    ConnectionSettings::setDataSource("Tarnwell", test.path() + ".missing");
    Db db;
    try {
        db.open();
        QFAIL("opening a missing database succeeded");
    } catch (const DbError& error) {
        // The description names the data source and the settings file but contains nothing of the
        // stored password.
        QVERIFY(error.description().contains("Tarnwell"));
        QVERIFY(error.description().contains(ConnectionSettings::settingsFilePath()));
        QVERIFY(!error.description().contains("hunter2"));
    }
    // After the failed open, the Db reports itself closed and a query throws DbError.
    QVERIFY(!db.isOpen());
    QVERIFY_THROWS_EXCEPTION(DbError, db.query("SELECT 1 FROM RDB$DATABASE"));
}

// The embedded database on a disk that is full: the message says so, and nothing was written.
void TestDb::fullDiskIsNamed() {
    QTemporaryDir folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    // The database and a little more room, which a file of its own then takes.
    const qint64 room = (QFileInfo(TestDatabase::templatePath()).size() / 4096 + 64) * 4096;
    // A tmpfs of that size is mounted over the temporary folder; mounting needs privileges, and
    // without them the case skips.
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0,
              QByteArray("size=" + QByteArray::number(room)).constData()) != 0)
        QSKIP("A small file system for a full disk needs the right to mount one (root).");
    // The guard unmounts when the function leaves; MNT_DETACH lets the unmount go through while
    // files on it are still open.
    const auto unmount = qScopeGuard([&] { umount2(mountPoint.constData(), MNT_DETACH); });
    const QString path = folder.filePath(QStringLiteral("full.fdb"));
    QVERIFY(QFile::copy(TestDatabase::templatePath(), path));
    // The copy is made readable and writable by its owner, so the database file can be written.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile filler(folder.filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // The filler takes whole blocks until a write or flush comes short, so the file system is full
    // once the database sits in it.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    Db db;
    // Opened by its path with SYSDBA and an empty password, not through the connection settings.
    db.open(path, QStringLiteral("SYSDBA"), QString());
    try {
        Transaction transaction(db);
        // 20000 log rows of 500 characters each cannot fit in the space left, so the insert or the
        // commit must fail on the full disk.
        db.execute({QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                                   "WHILE (I <= 20000) DO BEGIN "
                                   "INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) "
                                   "VALUES(:I,'0',LPAD('', 500, 'q')); I = I + 1; END END"),
                    {}});
        transaction.commit();
        QFAIL("writing to a full disk succeeded");
    } catch (const DbError& error) {
        QCOMPARE(error.description(),
                 QStringLiteral("There is no space left on the disk that holds the database, so "
                                "nothing of this action was saved. Please make room on that disk "
                                "(or ask whoever looks after the database to), then try again."));
    }
    // After the failure the same connection still answers, and no row of the transaction remains.
    QCOMPARE(db.query("SELECT COUNT(*) FROM SQL_LOG").value(0, 0).toInt(), 0);
}

void TestDb::schemaHasItsTablesAndDefaults() {
    TestDatabase test;
    // Counts user tables only: RDB$SYSTEM_FLAG=0 leaves out system tables and a null RDB$VIEW_BLR
    // leaves out views.
    const Rows tables = test.query("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG=0 "
                                   "AND RDB$VIEW_BLR IS NULL");
    QCOMPARE(tables.value(0, "COUNT").toInt(), 40);
    // ASAL starts with one row, key 1, and each flag column listed holds Yes or No.
    const Rows asal = test.query("SELECT * FROM ASAL");
    QCOMPARE(asal.size(), 1);
    QCOMPARE(asal.value(0, "ID_ASAL").toInt(), 1);
    for (const char* flag : {"LOGO", "PHOTO", "FLAG", "MENTIONED", "QUOTED"})
        QVERIFY(QStringList({"Yes", "No"}).contains(asal.text(0, flag)));
    // Quoted numbers convert for number columns; MEDIA_DATE compares with a date text.
    test.db().execute({"INSERT INTO ART(ID_ART,MEDIA_DATE,KEY_IN_DATE) VALUES('5','2026-02-03',"
                       "'2026-02-03')",
                       {}});
    QCOMPARE(test.query("SELECT ID_ART FROM ART WHERE MEDIA_DATE='2026-02-03'").size(), 1);
}

// Both rows are kept only when both transactions commit; an outer rollback, or an inner one that
// ends without commit, loses both.
void TestDb::nestedTransactionJoinsTheOuterOne_data() {
    QTest::addColumn<bool>("innerCommits");
    QTest::addColumn<bool>("outerCommits");
    QTest::addColumn<int>("rowsKept");
    QTest::newRow("both commit") << true << true << 2;
    QTest::newRow("outer rolls back") << true << false << 0;
    QTest::newRow("inner fails") << false << true << 0;
}

void TestDb::nestedTransactionJoinsTheOuterOne() {
    QFETCH(bool, innerCommits);
    QFETCH(bool, outerCommits);
    QFETCH(int, rowsKept);
    TestDatabase test;
    Db& db = test.db();
    bool outerFailed = false;
    {
        // inner joins outer rather than starting a transaction of its own, so inTransaction is
        // still true after inner ends.
        Transaction outer(db);
        db.executeLogged({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, "a"}});
        {
            Transaction inner(db);
            QVERIFY(db.inTransaction());
            db.executeLogged({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {2, "b"}});
            // An inner transaction left without commit makes the outer commit throw DbError, which
            // is caught into outerFailed.
            if (innerCommits)
                inner.commit();
        }
        QVERIFY(db.inTransaction());
        if (outerCommits) {
            try {
                outer.commit();
            } catch (const DbError&) {
                outerFailed = true;
            }
        }
    }
    // Once outer is out of scope the connection has no transaction, whether it committed, rolled
    // back or failed to commit.
    QVERIFY(!db.inTransaction());
    // Only the row where inner did not commit and outer tried to commit expects a failed commit.
    QCOMPARE(outerFailed, !innerCommits && outerCommits);
    QCOMPARE(test.count("MEDTP"), rowsKept);
    QCOMPARE(test.count("SQL_LOG"), rowsKept);
}

void TestDb::masterWithDependentsWhoseLastLogFails() {
    TestDatabase test;
    // This database refuses the change-log row of the last statement only.
    test.db().execute({"ALTER TABLE SQL_LOG ADD CONSTRAINT CK_NO_SECTION "
                       "CHECK (QUERY NOT LIKE '%Sports%')",
                       {}});
    const QList<Statement> action{
        {"INSERT INTO MED(ID_MEDIA,MEDIA_NAME) VALUES('?','?')", {7, "Daily Star"}},
        {"INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME) VALUES('?','?','?')", {1, 7, "News"}},
        {"INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,SEC_NAME) VALUES('?','?','?')",
         {1, 7, "Sports"}},
    };
    QVERIFY_THROWS_EXCEPTION(DbError, test.db().executeLogged(action));
    // The master, both dependents and the log are all empty: the two statements that had succeeded
    // were undone with the failing one.
    for (const char* table : {"MED", "MEDDIV", "MEDSEC", "SQL_LOG"})
        QCOMPARE(test.count(table), 0);
    // The connection is usable again at once.
    test.db().executeLogged(action.first());
    QCOMPARE(test.count("MED"), 1);
}

void TestDb::missingNumberAndDateAreNull() {
    TestDatabase test;
    // QVariant() and a null QDate variant both go in as NULL and are logged as bare NULL, without
    // quotes.
    test.db().executeLogged({"INSERT INTO ART(ID_ART,ID_MEDIA,MEDIA_DATE,TITLE) "
                             "VALUES('?','?','?','?')",
                             {1, QVariant(), QVariant(QMetaType(QMetaType::QDate)), "T"}});
    test.db().executeLogged({"INSERT INTO ART(ID_ART,ID_MEDIA,MEDIA_DATE,TITLE) "
                             "VALUES('?','?','?','?')",
                             {2, 5, QDate(2026, 3, 4), QString()}});
    const Rows rows = test.query("SELECT ID_MEDIA,MEDIA_DATE,TITLE FROM ART ORDER BY ID_ART");
    QVERIFY(rows.value(0, "ID_MEDIA").isNull());
    QVERIFY(rows.value(0, "MEDIA_DATE").isNull());
    QCOMPARE(rows.value(1, "ID_MEDIA").toInt(), 5);
    QCOMPARE(rows.value(1, "MEDIA_DATE").toDate(), QDate(2026, 3, 4));
    QCOMPARE(rows.text(1, "TITLE"), QString());
    QVERIFY(!rows.value(1, "TITLE").isNull());
    const Rows log = test.query("SELECT QUERY FROM SQL_LOG ORDER BY ID");
    QCOMPARE(log.text(0, 0), QStringLiteral("INSERT INTO ART(ID_ART,ID_MEDIA,MEDIA_DATE,TITLE) "
                                            "VALUES('1',NULL,NULL,'T')"));
    QCOMPARE(log.text(1, 0), QStringLiteral("INSERT INTO ART(ID_ART,ID_MEDIA,MEDIA_DATE,TITLE) "
                                            "VALUES('2','5','2026-03-04','')"));
}

void TestDb::overlongTextIsRefusedBeforeWriting_data() {
    using namespace StatementBuilder;
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QString>("column"); // with its table
    QTest::addColumn<int>("maxLength");
    // A bare text cannot be logged: such a statement runs unlogged, as the change log's own.
    QTest::addColumn<bool>("logged");
    // 101 é characters: one over TP_NAME's limit of 100 counted in characters, though each takes
    // two bytes in UTF-8.
    const QString tooLongType(101, QChar(0x00e9));
    // 11 characters, one over LOGO's limit of 10.
    const QString tooLongLogo(11, 'x');
    const QDate date(2026, 3, 4);
    // Each row builds the statement in another form (blanks, bare values, values between texts,
    // lowercase names, update, SQL kept as written); whatever the form, the check must find the
    // overlong column.
    QTest::newRow("insert") << insertInto("MEDTP",
                                          {{"ID_MEDIA_TP", 2}, {"TP_NAME", QString(325, 'x')}})
                            << "MEDTP.TP_NAME" << 100 << true;
    QTest::newRow("insert, no blank")
        << insertInto("MEDTP", {{"ID_MEDIA_TP", 2}, {"TP_NAME", tooLongType}},
                      {.aroundValues = Blanks::None})
        << "MEDTP.TP_NAME" << 100 << true;
    QTest::newRow("insert, bare key before the text")
        << insertInto("MEDTP", {{"ID_MEDIA_TP", 2}, {"TP_NAME", tooLongType}},
                      {.bare = {"ID_MEDIA_TP"}})
        << "MEDTP.TP_NAME" << 100 << true;
    // With TP_NAME bare, logged is false and the statement goes through execute, which must refuse
    // it too.
    QTest::newRow("insert, bare text")
        << insertInto("MEDTP", {{"ID_MEDIA_TP", 2}, {"TP_NAME", tooLongType}},
                      {.bare = {"TP_NAME"}})
        << "MEDTP.TP_NAME" << 100 << false;
    QTest::newRow("insert, other values between the texts")
        << insertInto("ART", {{"ID_ART", 2},
                              {"TITLE", "fits"},
                              {"ID_MEDIA", 5},
                              {"MEDIA_DATE", date},
                              {"LOGO", tooLongLogo},
                              {"STATUS", "1"}})
        << "ART.LOGO" << 10 << true;
    // Names in lowercase or mixed case must still lead to MEDTP.TP_NAME, reported in upper case.
    QTest::newRow("insert, table spelt otherwise")
        << insertInto("Medtp", {{"id_media_tp", 2}, {"tp_name", tooLongType}}) << "MEDTP.TP_NAME"
        << 100 << true;
    QTest::newRow("update") << update("MEDTP", {{"TP_NAME", tooLongType}}, {{"ID_MEDIA_TP", 1}})
                            << "MEDTP.TP_NAME" << 100 << true;
    QTest::newRow("update, bare number before the text")
        << update("ART", {{"ID_MEDIA", 5}, {"TITLE", QString(501, 'x')}}, {{"ID_ART", 1}},
                  {.bare = {"ID_MEDIA"}})
        << "ART.TITLE" << 500 << true;
    QTest::newRow("update, other values between the texts")
        << update("ART",
                  {{"TITLE", "fits"}, {"ID_MEDIA", 5}, {"MEDIA_DATE", date}, {"LOGO", tooLongLogo}},
                  {{"ID_ART", 1}}, {.blankAfterCommas = true, .aroundEquals = Blanks::Around})
        << "ART.LOGO" << 10 << true;
    // asWritten takes the SQL as is, with the table, the value pairs and {1} for the WHERE key;
    // ID_MEDIA=? stands unquoted and LOGO has blanks around its equals sign.
    QTest::newRow("kept as written")
        << asWritten("UPDATE ART SET ID_MEDIA=?, LOGO = '?' WHERE ID_ART='?'", "ART",
                     {{"ID_MEDIA", 5}, {"LOGO", tooLongLogo}}, {1})
        << "ART.LOGO" << 10 << true;
}

void TestDb::overlongTextIsRefusedBeforeWriting() {
    QFETCH(Statement, statement);
    QFETCH(QString, column);
    QFETCH(int, maxLength);
    QFETCH(bool, logged);
    TestDatabase test;
    // MEDTP and ART each get a row with key 1 first, so the updates have a row to hit and the
    // counts after show nothing was added or changed.
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'kept')", {}});
    test.db().execute({"INSERT INTO ART(ID_ART,TITLE) VALUES(1,'kept')", {}});
    try {
        if (logged)
            test.db().executeLogged(statement);
        else
            test.db().execute(statement);
        QFAIL("an overlong text was written");
    } catch (const TextTooLong& error) {
        // The error's table and column, joined with a dot, must match the row's column.
        QCOMPARE(error.table() + '.' + error.column(), column);
        QCOMPARE(error.maxLength(), maxLength);
        // messageFor("Type") must state the limit as "at most N characters" for that row's
        // maxLength.
        QVERIFY(error.messageFor("Type").contains(
            QStringLiteral("at most %1 characters").arg(maxLength)));
        QVERIFY(!error.description().contains("truncation"));
    }
    // Nothing was logged, no row was added, and the title still reads kept.
    QCOMPARE(test.count("SQL_LOG"), 0);
    QCOMPARE(test.count("MEDTP"), 1);
    QCOMPARE(test.count("ART"), 1);
    QCOMPARE(test.query("SELECT TITLE FROM ART").text(0, 0), QStringLiteral("kept"));
    // Exactly at the limit (in characters, not bytes) is fine.
    test.db().executeLogged(StatementBuilder::update(
        "MEDTP", {{"TP_NAME", QString(100, QChar(0x00e9))}}, {{"ID_MEDIA_TP", 1}}));
}

void TestDb::overlongTextInWorkTableRows() {
    TestDatabase test;
    // insertForRows makes one insert that executeMany runs over the rows given.
    const Statement insert = StatementBuilder::insertForRows("MEDTP", {"ID_MEDIA_TP", "TP_NAME"},
                                                             {.blankAfterTable = true});
    try {
        // The second row's 101 characters fail the check, and the count after shows that the first
        // row, which fits, was not kept either.
        test.db().executeMany(insert, {{1, "fits"}, {2, QString(101, 'x')}});
        QFAIL("an overlong text was written");
    } catch (const TextTooLong& error) {
        QCOMPARE(error.column(), QStringLiteral("TP_NAME"));
        QCOMPARE(error.maxLength(), 100);
    }
    QCOMPARE(test.count("MEDTP"), 0);
    // Exactly 100 characters fit; executeMany returns the rows written, 2.
    QCOMPARE(test.db().executeMany(insert, {{1, "a"}, {2, QString(100, 'x')}}), 2);
    QCOMPARE(test.count("MEDTP"), 2);
}

// Rows written many to a call come back value for value: texts with every kind of character, ''
// and NULL, numbers and dates, long texts, one longer than a call takes, and more rows than one
// call takes.
void TestDb::manyRowsWrittenAsGiven() {
    TestDatabase test;
    const QStringList columns{"ID_ART", "ID_MEDIA", "MEDIA_DATE", "TITLE", "SUMMARY", "QUOTES"};
    // Row 1 holds blanks at both ends, CR LF, quotes and a character beyond the Basic Multilingual
    // Plane; row 2 holds QVariant() (NULL), QString() and an empty literal; row 5 holds 20000
    // characters.
    QList<QVariantList> rows{
        {1, 7, QDate(2024, 2, 29), QStringLiteral(" Berita – “kutipan” é ü 😀 \r\n'x' "),
         QStringLiteral("It's\rline\ttwo\n"), QStringLiteral("'")},
        {2, QVariant(), QVariant(), QString(), QStringLiteral(""), QVariant()},
        {3, 0, QDate(2001, 1, 1), QStringLiteral("long"), QString(9000, QChar(0x00e9)),
         QStringLiteral("-0001")},
        {4, -5, QDate(1999, 12, 31), QStringLiteral("00012"), QString(2500, 'x'), QString(3, ' ')},
        {5, 1, QDate(2000, 1, 1), QStringLiteral("longer than a call"),
         QString(20000, QChar(0x00e9)), QStringLiteral("q")}};
    // Keys 6 to 300 bring the list to 300 rows.
    for (int key = 6; key <= 300; ++key)
        rows << QVariantList{key,
                             key,
                             QDate(2024, 1, 1).addDays(key),
                             QStringLiteral("title %1").arg(key),
                             QString(400, QChar('a' + key % 26)),
                             QString()};
    // executeMany returns the row count, 300, and the SQL_LOG count at the end shows it writes no
    // log rows.
    QCOMPARE(test.db().executeMany(StatementBuilder::insertForRows("ART", columns), rows),
             int(rows.size()));
    const Rows stored = test.query("SELECT " + columns.join(',') + " FROM ART ORDER BY ID_ART");
    QCOMPARE(stored.size(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            const QVariant given = rows[row][column];
            const QVariant read = stored.value(row, column);
            const QString where = QStringLiteral("row %1, %2").arg(row).arg(columns[column]);
            // A given QVariant() must read back null; any valid value, even an empty text, must
            // read back not null.
            QVERIFY2(read.isNull() == !given.isValid(), qPrintable(where));
            if (given.isValid())
                QVERIFY2(SqlValue::plainText(read) == SqlValue::plainText(given),
                         qPrintable(where));
        }
    }
    QCOMPARE(test.count("SQL_LOG"), 0);
}

void TestDb::textsOfBlobColumnsWhole_data() {
    QTest::addColumn<int>("length");
    // Lengths from none to 12000 characters, with 2000 and 2001 side by side.
    for (const int length : {0, 1, 2000, 2001, 12000})
        QTest::addRow("%d characters", length) << length;
}

// However long, a text reaches a BLOB column whole, in a statement of its own and in its log, and
// comes back whole.
void TestDb::textsOfBlobColumnsWhole() {
    QFETCH(int, length);
    TestDatabase test;
    QString text;
    // Every seventh character is é and the one after it a quote, the rest letters: length 9 gives
    // é'cdefgé'.
    for (int i = 0; i < length; ++i)
        text += QChar(i % 7 == 0 ? 0x00e9 : i % 7 == 1 ? '\'' : 'a' + i % 26);
    // The text reaches SUMMARY and COMMENT through one insert and QUOTES through an update, each
    // of them logged.
    test.db().executeLogged(
        StatementBuilder::insertInto("ART", {{"ID_ART", 1}, {"SUMMARY", text}, {"COMMENT", text}}));
    test.db().executeLogged(StatementBuilder::update("ART", {{"QUOTES", text}}, {{"ID_ART", 1}}));
    const Rows stored = test.query("SELECT SUMMARY, COMMENT, QUOTES FROM ART");
    for (const char* column : {"SUMMARY", "COMMENT", "QUOTES"})
        QCOMPARE(stored.text(0, column), text);
    // BlobText::selected puts the column in the select list under the alias TEXT, and
    // BlobText::text reads that back; the result must be the whole text too.
    const Rows read =
        test.query("SELECT " + BlobText::selected("A.SUMMARY", "TEXT") + " FROM ART A");
    QCOMPARE(BlobText::text(read, 0, "TEXT"), text);
    // The first log row must end with both values quoted and each ' doubled.
    QVERIFY(test.query("SELECT QUERY FROM SQL_LOG ORDER BY ID")
                .text(0, 0)
                .endsWith(QStringLiteral("'%1','%1')").arg(QString(text).replace("'", "''"))));
}

// The program orders texts it holds as the database orders them, blanks, accents, signs beyond
// the Basic Multilingual Plane and all.
void TestDb::textsOrderedAsTheDatabaseOrdersThem() {
    TestDatabase test;
    // Texts that differ only in trailing blanks, tab or CR, case, accents, signs beyond the Basic
    // Multilingual Plane, a ligature, U+FFFF or digits.
    const QStringList texts{"a", "a ", "a\t", "a  ",    "ab", "aB",      "B",  "",  " ",  "é",
                            "e", "f",  "😀",   "\uffff", "z😀", "z\ufb01", "10", "9", "-1", "a\r"};
    QList<QVariantList> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows << QVariantList{i + 1, texts[i]};
    test.db().executeMany(StatementBuilder::insertForRows("MEDTP", {"ID_MEDIA_TP", "TP_NAME"}),
                          rows);
    const Rows ordered = test.query("SELECT TP_NAME FROM MEDTP ORDER BY TP_NAME");
    // The database's ORDER BY gives the order; compareAsDatabase must find each text no greater
    // than the one after it.
    for (int row = 1; row < ordered.size(); ++row)
        QVERIFY2(compareAsDatabase(ordered.text(row - 1, 0), ordered.text(row, 0)) <= 0,
                 qPrintable(ordered.text(row, 0)));
    // Every pair, each text with itself included, is compared in the database after a cast to
    // VARCHAR(10); compareAsDatabase must call them equal exactly when the database does. With 20
    // texts that is 400 queries.
    for (const QString& a : texts)
        for (const QString& b : texts) {
            const bool equal =
                test.query("SELECT 1 FROM RDB$DATABASE WHERE CAST(? AS VARCHAR(10)) = "
                           "CAST(? AS VARCHAR(10))",
                           {a, b})
                    .size() == 1;
            QVERIFY2((compareAsDatabase(a, b) == 0) == equal, qPrintable(a + " | " + b));
        }
}

namespace {

// Waits, events and all, for the job to end; false when it takes longer than the time given.
bool waitForJob(const WorkerConnection::Job& job, int milliseconds = 10000) {
    QElapsedTimer waited;
    waited.start();
    // Polls every 5 ms on the calling thread.
    while (!job.isDone() && !waited.hasExpired(milliseconds))
        QThread::msleep(5);
    // Returns isDone once more after the loop, so a job that ends right at the deadline still
    // counts as done.
    return job.isDone();
}

// What the job threw: "" for nothing, "abandoned" for ActionAbandoned, else the description.
QString failureOf(const WorkerConnection::Job& job) {
    try {
        // rethrow throws what the job threw, if anything; exceptions other than the two caught
        // here leave this function.
        job.rethrow();
    } catch (const ActionAbandoned&) {
        return QStringLiteral("abandoned");
    } catch (const DbError& error) {
        return error.description();
    }
    return {};
}

// A statement that runs for minutes.
const Statement LongStatement{"EXECUTE BLOCK AS DECLARE I BIGINT = 0; BEGIN "
                              "WHILE (I < 10000000000) DO I = I + 1; END",
                              {}};

} // namespace

// The work runs in order on a connection of its own, in a transaction of its own; what stops a
// piece of it reaches the owner, and the next piece runs as if nothing happened.
void TestDb::workerRunsWorkOnItsOwnConnection() {
    TestDatabase test;
    WorkerConnection worker;
    // The test connection holds an uncommitted MEDTP row, which the worker's own connection must
    // not see.
    Transaction uncommitted(test.db());
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'mine')", {}});
    QList<int> seen;
    const auto count = [&](Db& db) {
        seen << db.query("SELECT COUNT(*) FROM MEDTP").value(0, 0).toInt();
    };
    // Three jobs are queued in order; the middle one fails on a missing column.
    const auto first = worker.start(count);
    const auto failing = worker.start([](Db& db) { db.query("SELECT NO_SUCH FROM MEDTP"); });
    const auto last = worker.start(count);
    // Waiting on the last job is enough, since the jobs run in order; the next line checks the
    // first two are done.
    QVERIFY(waitForJob(*last));
    QVERIFY(first->isDone() && failing->isDone());
    QCOMPARE(failureOf(*first), QString());
    QVERIFY2(failureOf(*failing).contains("NO_SUCH"), qPrintable(failureOf(*failing)));
    QCOMPARE(failureOf(*last), QString());
    // Both counts ran and saw 0: the failure between them did not stop the last job, and the
    // uncommitted row stayed unseen.
    QCOMPARE(seen, (QList<int>{0, 0}));
}

void TestDb::cancelStopsTheWorkerAtOnce_data() {
    QTest::addColumn<bool>("running");
    QTest::newRow("a statement under way") << true;
    QTest::newRow("between its steps") << false;
}

// Cancel stops the work at once, whether it waits for a statement or works between statements,
// and the connection takes the next work.
void TestDb::cancelStopsTheWorkerAtOnce() {
    QFETCH(bool, running);
    TestDatabase test;
    WorkerConnection worker;
    // started is atomic because the job sets it on the worker's thread while this thread polls it.
    std::atomic_bool started = false;
    // The endless loop after the optional long statement can only be left through an exception
    // from Ending::checkpoint.
    const auto job = worker.start([&](Db& db) {
        started = true;
        if (running)
            db.execute(LongStatement);
        for (;;)
            Ending::checkpoint();
    });
    QTRY_VERIFY(started);
    // A further 200 ms lets the job get into the statement or the loop; it must still be running
    // then.
    QTest::qWait(200);
    QVERIFY(!job->isDone());
    worker.cancel();
    // Cancel must end the job within 2 seconds, with the job's failure being ActionAbandoned.
    QVERIFY(waitForJob(*job, 2000));
    QCOMPARE(failureOf(*job), QStringLiteral("abandoned"));
    const auto next = worker.start([](Db& db) { db.query("SELECT COUNT(*) FROM MEDTP"); });
    QVERIFY(waitForJob(*next));
    QCOMPARE(failureOf(*next), QString());
    // Work under way when the worker goes is stopped as well.
    worker.start([](Db& db) { db.execute(LongStatement); });
}

namespace {

// A second desk: its own connection in a thread of its own, so it may wait on the first desk.
template <typename Action> QString onSecondDesk(const QString& path, Action action) {
    QString failure;
    // The thread opens its own Db on the path and keeps the text of any std::exception it throws;
    // failure stays empty when the action succeeds.
    QThread* desk = QThread::create([&] {
        Db db;
        try {
            db.open(path, QStringLiteral("SYSDBA"), QString());
            action(db);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    });
    desk->start();
    // Events keep being processed while the thread runs, so a slot queued to this thread, such as
    // the committer's finished handler, can run meanwhile.
    while (!desk->wait(20))
        QCoreApplication::processEvents();
    delete desk;
    return failure;
}

} // namespace

void TestDb::twoDesksSavingAtOnce() {
    TestDatabase test;
    const Statement first{"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, "a"}};
    const Statement second{"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {2, "b"}};
    {
        // The first desk holds change-log key 1 until it commits, while the second desk saves.
        Transaction pending(test.db());
        test.db().executeLogged(first);
        // committer sleeps 300 ms; its finished signal goes to a handler that runs on this
        // thread's event loop and commits pending while the second desk waits.
        QThread* committer = QThread::create([] { QThread::msleep(300); });
        QObject::connect(committer, &QThread::finished, committer, [&] { pending.commit(); });
        committer->start();
        // The second desk's logged save must succeed, with no failure text.
        QCOMPARE(onSecondDesk(test.path(), [&](Db& db) { db.executeLogged(second); }), QString());
        committer->wait();
        QCoreApplication::processEvents();
        delete committer;
    }
    // Both rows exist, and the log holds keys 1 and 2, one per desk.
    QCOMPARE(test.count("MEDTP"), 2);
    const Rows log = test.query("SELECT ID,QUERY FROM SQL_LOG ORDER BY ID");
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.value(0, "ID").toInt(), 1);
    QCOMPARE(log.value(1, "ID").toInt(), 2);
}

void TestDb::twoDesksTakingTheSameKey() {
    TestDatabase test;
    test.db().executeLogged(
        {"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, "first desk"}});
    // The second desk inserts the same MEDTP key along with a dependent MEDGEN row; a DuplicateKey
    // is thrown on as a DbError prefixed "duplicate: ", so the text returned shows which type was
    // thrown.
    const QString failure = onSecondDesk(test.path(), [](Db& db) {
        try {
            db.executeLogged(QList<Statement>{
                {"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {1, "second desk"}},
                {"INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES('?','?')", {1, "dependent"}}});
        } catch (const DuplicateKey& error) {
            throw DbError(QStringLiteral("duplicate: ") + error.description());
        }
    });
    QVERIFY2(failure.startsWith("duplicate: Another desk"), qPrintable(failure));
    // The first desk's row stands, no MEDGEN row exists, and the log holds the first desk's row
    // only.
    QCOMPARE(test.query("SELECT TP_NAME FROM MEDTP").text(0, 0), QStringLiteral("first desk"));
    QCOMPARE(test.count("MEDGEN"), 0);
    QCOMPARE(test.count("SQL_LOG"), 1);
}

void TestDb::lockOfARowAnotherDeskLockedMeanwhile_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("locked and kept") << false;
    QTest::newRow("deleted") << true;
}

// Two desks pick the same tone at the same moment: the other desk locks it (or deletes it) and
// commits after this desk's transaction began. This desk's action runs again in a new
// transaction: it goes through, or finds the tone gone.
void TestDb::lockOfARowAnotherDeskLockedMeanwhile() {
    QFETCH(bool, deleted);
    TestDatabase test;
    // The tone row is written directly, unlogged.
    test.db().execute({"INSERT INTO TONE(ID_TONE,DESCRIP) VALUES(2,'Neutral')", {}});
    const RowKey tone = RowKey::of("TONE", "ID_TONE", 2);
    Db other;
    other.open();
    int runs = 0;
    // On the first run the other connection locks or deletes the tone and commits inside this
    // transaction's span, so requirePicked meets a row changed after the transaction began, and
    // inFreshTransaction runs the block again.
    const auto pick = [&] {
        inFreshTransaction(test.db(), [&] {
            if (++runs == 1) {
                Transaction meanwhile(other);
                if (deleted)
                    other.executeLogged({"DELETE FROM TONE WHERE ID_TONE='?'", {2}});
                else
                    other.lockRow(tone);
                meanwhile.commit();
            }
            requirePicked(test.db(), {{tone, "tone"}});
        });
    };
    // With the tone deleted, the second run finds it gone and throws DbError; with it only locked,
    // the second run goes through.
    if (deleted)
        QVERIFY_THROWS_EXCEPTION(DbError, pick());
    else
        pick();
    // Either way the block ran twice, and no transaction is left open.
    QCOMPARE(runs, 2);
    QVERIFY(!test.db().inTransaction());
}

void TestDb::cursorReadsInBatches() {
    TestDatabase test;
    for (int key = 1; key <= 5; ++key)
        test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(?,?)", {key, "t"}});
    // Keys above 1 are selected, that is 2 to 5.
    RowCursor cursor = test.db().cursor("SELECT ID_MEDIA_TP FROM MEDTP WHERE ID_MEDIA_TP > ? "
                                        "ORDER BY ID_MEDIA_TP",
                                        {1});
    // The first batch of 3 gives keys 2, 3 and 4.
    const Rows first = cursor.next(3);
    QCOMPARE(first.size(), 3);
    QCOMPARE(first.value(0, "ID_MEDIA_TP").toInt(), 2);
    QVERIFY(!cursor.atEnd());
    // Other statements run on the connection while the cursor is open.
    QCOMPARE(test.db().query("SELECT COUNT(*) FROM MEDTP").value(0, 0).toInt(), 5);
    // The second batch asks for 3, but only key 5 is left.
    const Rows rest = cursor.next(3);
    QCOMPARE(rest.size(), 1);
    QCOMPARE(rest.value(0, 0).toInt(), 5);
    QVERIFY(cursor.atEnd());
    // Past the end, next returns an empty set.
    QVERIFY(cursor.next(3).isEmpty());
    // A bad column throws when the cursor is made, before any next.
    QVERIFY_THROWS_EXCEPTION(DbError, test.db().cursor("SELECT NOTHING FROM MEDTP"));
}

// A list of more rows than one statement takes keys keeps the whole row of each row it shows (a
// long text among its columns), as it was read; none of a row it does not show.
void TestDb::listedRowsKeepTheirWholeRows() {
    TestDatabase test;
    QList<QVariantList> rows;
    // 1500 rows; ID_JOUR is key % 2 + 1, so odd keys get 2, and each SEL_MEMO is as many é
    // characters as the key.
    for (int key = 1; key <= 1500; ++key)
        rows << QVariantList{key, key % 2 + 1, QStringLiteral("work %1").arg(key),
                             QString(key, QChar(0x00e9))};
    test.db().executeMany(StatementBuilder::insertForRows(
                              "JOURSEL", {"ID_JOUR_SEL", "ID_JOUR", "SEL_NAME", "SEL_MEMO"}),
                          rows);
    const ListedRows listed = ListedRows::read(
        test.db(), "JOURSEL", "SELECT ID_JOUR_SEL,SEL_NAME FROM JOURSEL WHERE ID_JOUR=?", {2});
    // The 750 odd keys are shown, with only the two selected columns.
    QCOMPARE(listed.shown().size(), 750);
    QCOMPARE(listed.shown().columnCount(), 2);
    // Keys 1, 751 and 1499, from the start, middle and end of the odd keys, each come with their
    // whole row, memo included, equal to a fresh readRow.
    for (const int key : {1, 751, 1499}) {
        const LoadedRow row = listed.loaded(key);
        QCOMPARE(row.row().size(), 1);
        QCOMPARE(row.row().text(0, "SEL_MEMO"), QString(key, QChar(0x00e9)));
        QVERIFY(row.isAsRead(test.db().readRow(RowKey::of("JOURSEL", "ID_JOUR_SEL", key))));
    }
    // Key 2 is even and not listed, so its loaded row is empty.
    QVERIFY(listed.loaded(2).row().isEmpty());
    // Once another column of row 751 changes, its loaded row no longer matches the row read now.
    test.db().execute({"UPDATE JOURSEL SET SEL_PATH='x' WHERE ID_JOUR_SEL=751", {}});
    QVERIFY(
        !listed.loaded(751).isAsRead(test.db().readRow(RowKey::of("JOURSEL", "ID_JOUR_SEL", 751))));
}

// QTEST_MAIN supplies main, which makes the application object and runs every slot; the moc
// include is needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestDb)
#include "tst_db.moc"
