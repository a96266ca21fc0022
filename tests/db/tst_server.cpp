// The database layer against a real Firebird server on loopback: two desks saving on one
// database at the same moment, a server that restarts under open connections or stops answering;
// the set-up tool on a server. One server and one database (made by the set-up code) serve the
// whole run; each case starts from its empty tables (change-log keys from 1 again) and its one
// Supervisor.
#include "db/CallWatch.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/LoopbackRelay.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>

#include <QTest>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

using Step = std::function<void(Db&)>;

// One desk: a connection of its own on a thread of its own (a connection serves only the thread
// that opened it), so that one desk can wait for the other inside the server. Steps run one
// after the other; a step's failure comes back through its future.
class Desk {
public:
    Desk(const QString& database, const QString& user, const QString& password)
        : m_thread([this] { work(); }) {
        run([=, this](Db&) { m_db.open(database, user, password); }).get();
    }
    ~Desk() {
        run([this](Db&) {
            m_transaction.reset();
            m_db.close();
        }).wait();
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    std::future<void> run(Step step) {
        std::packaged_task<void()> task([this, step = std::move(step)] { step(m_db); });
        std::future<void> done = task.get_future();
        {
            std::lock_guard lock(m_mutex);
            m_steps.push_back(std::move(task));
        }
        m_wake.notify_one();
        return done;
    }
    // The transaction of a user action, open across the steps that follow.
    void begin() {
        run([this](Db& db) { m_transaction = std::make_unique<Transaction>(db); }).get();
    }
    void commit() {
        run([this](Db&) {
            m_transaction->commit();
            m_transaction.reset();
        }).get();
    }
    void rollback() {
        run([this](Db&) { m_transaction.reset(); }).get();
    }

private:
    void work() {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_finished || !m_steps.empty(); });
                if (m_steps.empty())
                    return;
                task = std::move(m_steps.front());
                m_steps.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void()>> m_steps;
    bool m_finished = false;
    Db m_db;
    std::unique_ptr<Transaction> m_transaction;
    std::thread m_thread;
};

// Two desks with the transactions of their actions open. The first ends first, so that the
// second never waits for it forever.
struct Desks {
    Desks(const QString& database, const QString& user, const QString& password)
        : second(database, user, password)
        , first(database, user, password) {
        first.begin();
        second.begin();
    }
    Desk second;
    Desk first;
};

Statement mediaType(int key, const QString& name) {
    return {QStringLiteral("INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')"), {key, name}};
}

Statement mediaGenre(int key, const QString& name) {
    return {QStringLiteral("INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES('?','?')"),
            {key, name}};
}

Step logged(const Statement& statement) {
    return [statement](Db& db) { db.executeLogged(statement); };
}

} // namespace

class TestServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void changeLogKeyNeverFailsAnAction_data();
    void changeLogKeyNeverFailsAnAction();
    void sameRecordKeyOnTwoDesks_data();
    void sameRecordKeyOnTwoDesks();
    void restartUnderAnOpenConnection_data();
    void restartUnderAnOpenConnection();
    void connectionLostHalfwayThroughAnAction_data();
    void connectionLostHalfwayThroughAnAction();
    void serverThatStopsAnswering_data();
    void serverThatStopsAnswering();
    void stalledAttachCutsOnlyItself_data();
    void stalledAttachCutsOnlyItself();
    void setupToolOnServer();
    void cleanupTestCase();

private:
    void openDesk(Db& db) { db.open(m_database, m_server.user(), m_server.password()); }
    // Reads on a connection of its own, so the case's connections are left as they are.
    Rows check(const QString& sql) {
        Db db;
        openDesk(db);
        return db.query(sql);
    }
    QStringList loggedStatements() {
        const Rows log = check(QStringLiteral("SELECT QUERY FROM SQL_LOG ORDER BY ID"));
        QStringList statements;
        for (int row = 0; row < log.size(); ++row)
            statements << log.text(row, "QUERY");
        return statements;
    }
    // True while a statement of another connection is running: a desk waiting for a lock.
    bool anotherDeskWaits() {
        return check(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                                    "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
                   .value(0, 0)
                   .toInt() > 0;
    }
    bool restartServer() {
        const bool restarted = m_server.stop() && m_server.start();
        if (!restarted)
            qWarning("%s", qPrintable(m_server.error()));
        return restarted;
    }

    FirebirdServer m_server;
    QString m_database;
};

void TestServer::initTestCase() {
    if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    m_database = m_server.createDatabase(QStringLiteral("kavolta.fdb"));
    QVERIFY2(!m_database.isEmpty(), qPrintable(m_server.error()));
}

void TestServer::init() {
    QVERIFY2(m_server.isRunning() || m_server.start(), qPrintable(m_server.error()));
    Db db;
    openDesk(db);
    for (const char* table : {"MEDTP", "MEDGEN", "SQL_LOG"})
        db.execute({QStringLiteral("DELETE FROM ") + QLatin1String(table), {}});
    db.execute({QStringLiteral("ALTER SEQUENCE KEY_SQL_LOG RESTART WITH 0"), {}});
    db.execute({QStringLiteral("DELETE FROM USERS WHERE ID_USER <> 1"), {}});
}

void TestServer::changeLogKeyNeverFailsAnAction_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("mediaTypes");
    QTest::newRow("first still open, then commits") << "open, commit" << QList<int>{1, 2};
    QTest::newRow("first still open, then rolls back") << "open, roll back" << QList<int>{2};
    QTest::newRow("first committed after the second began") << "commit, insert" << QList<int>{1, 2};
}

// Both desks log a change inside their open transactions: the second never waits for the
// first's log row (the first may be waiting on a lock of its own), both actions stand, and the
// log keeps the order they were written in; a rolled-back action leaves a gap in the keys.
void TestServer::changeLogKeyNeverFailsAnAction() {
    QFETCH(QString, order);
    QFETCH(QList<int>, mediaTypes);
    Desks desks(m_database, m_server.user(), m_server.password());
    Desk& first = desks.first;
    Desk& second = desks.second;
    first.run(logged(mediaType(1, QStringLiteral("first")))).get();
    if (order.startsWith(QLatin1String("commit")))
        first.commit();
    // A wait for the first desk's log row would end in LockTimeout here.
    second.run(logged(mediaType(2, QStringLiteral("second")))).get();
    if (order.startsWith(QLatin1String("open")))
        order.endsWith(QLatin1String("commit")) ? first.commit() : first.rollback();
    second.commit();

    const Rows rows = check(QStringLiteral("SELECT ID_MEDIA_TP FROM MEDTP ORDER BY ID_MEDIA_TP"));
    QList<int> stored;
    for (int row = 0; row < rows.size(); ++row)
        stored << rows.value(row, 0).toInt();
    QCOMPARE(stored, mediaTypes);
    const Rows log = check(QStringLiteral("SELECT ID FROM SQL_LOG ORDER BY ID"));
    QList<int> logKeys;
    for (int row = 0; row < log.size(); ++row)
        logKeys << log.value(row, 0).toInt();
    // Each log key here is the media type's own: the first desk logged first.
    QCOMPARE(logKeys, mediaTypes);
    QStringList expected;
    for (int key : mediaTypes)
        expected << mediaType(key, key == 1 ? "first" : "second").loggedText();
    QCOMPARE(loggedStatements(), expected);
}

void TestServer::sameRecordKeyOnTwoDesks_data() {
    QTest::addColumn<bool>("firstStillOpen");
    QTest::addColumn<bool>("clashFirst");
    QTest::newRow("clash at once, first desk open") << true << true;
    QTest::newRow("clash after a saved row, first desk open") << true << false;
    QTest::newRow("clash after a saved row, first desk committed") << false << false;
}

// Both desks computed key 5: the second gets the clear message, and nothing of its action stays
// (neither another row of the action nor any log row).
void TestServer::sameRecordKeyOnTwoDesks() {
    QFETCH(bool, firstStillOpen);
    QFETCH(bool, clashFirst);
    Desks desks(m_database, m_server.user(), m_server.password());
    Desk& first = desks.first;
    Desk& second = desks.second;
    first.run(logged(mediaType(5, QStringLiteral("first")))).get();
    if (!firstStillOpen)
        first.commit();
    std::future<void> saving = second.run([clashFirst](Db& db) {
        const Statement clash = mediaType(5, QStringLiteral("second"));
        const Statement other = mediaGenre(1, QStringLiteral("second"));
        db.executeLogged(clashFirst ? QList{clash, other} : QList{other, clash});
    });
    if (firstStillOpen) {
        QTRY_VERIFY_WITH_TIMEOUT(anotherDeskWaits(), 20000);
        first.commit();
    }
    try {
        saving.get();
        QFAIL("the second desk saved a key that was taken");
    } catch (const DuplicateKey& error) {
        QCOMPARE(error.description(), DuplicateKey().description());
        QVERIFY(error.description().contains(QLatin1String("same key")));
    }
    second.rollback();

    const Rows types = check(QStringLiteral("SELECT ID_MEDIA_TP,TP_NAME FROM MEDTP"));
    QCOMPARE(types.size(), 1);
    QCOMPARE(types.text(0, "TP_NAME"), QStringLiteral("first"));
    QCOMPARE(check(QStringLiteral("SELECT COUNT(*) FROM MEDGEN")).value(0, 0).toInt(), 0);
    QCOMPARE(loggedStatements(), QStringList{mediaType(5, "first").loggedText()});
}

void TestServer::restartUnderAnOpenConnection_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("query") << "query";
    QTest::newRow("logged insert") << "logged insert";
    QTest::newRow("action of two statements") << "transaction";
}

// The first use after a restart finds the connection lost before anything reached the
// database: it runs on a new connection as if nothing had happened.
void TestServer::restartUnderAnOpenConnection() {
    QFETCH(QString, action);
    Db db;
    openDesk(db);
    QCOMPARE(db.query(QStringLiteral("SELECT COUNT(*) FROM USERS")).value(0, 0).toInt(), 1);
    QVERIFY(restartServer());

    if (action == QLatin1String("query")) {
        QCOMPARE(db.query(QStringLiteral("SELECT COUNT(*) FROM USERS")).value(0, 0).toInt(), 1);
        return;
    }
    if (action == QLatin1String("logged insert")) {
        db.executeLogged(mediaType(1, QStringLiteral("after")));
    } else {
        Transaction transaction(db);
        db.executeLogged(mediaType(1, QStringLiteral("after")));
        db.executeLogged(mediaGenre(1, QStringLiteral("after")));
        transaction.commit();
    }
    QCOMPARE(check(QStringLiteral("SELECT COUNT(*) FROM MEDTP")).value(0, 0).toInt(), 1);
    QCOMPARE(loggedStatements().first(), mediaType(1, QStringLiteral("after")).loggedText());
}

void TestServer::connectionLostHalfwayThroughAnAction_data() {
    QTest::addColumn<bool>("atCommit");
    QTest::newRow("at the next statement") << false;
    QTest::newRow("at the commit") << true;
}

// The server restarts while an action's transaction is open: the action fails with
// ConnectionLost, nothing of it is kept, and the next action works on a new connection.
void TestServer::connectionLostHalfwayThroughAnAction() {
    QFETCH(bool, atCommit);
    Db db;
    openDesk(db);
    try {
        Transaction transaction(db);
        db.executeLogged(mediaType(1, QStringLiteral("lost")));
        QVERIFY(restartServer());
        if (!atCommit)
            db.executeLogged(mediaType(2, QStringLiteral("lost")));
        transaction.commit();
        QFAIL("an action on a lost connection succeeded");
    } catch (const ConnectionLost& error) {
        // Only a commit without an answer may have reached the database.
        QCOMPARE(error.mayHaveReachedDatabase(), atCommit);
    }
    QCOMPARE(check(QStringLiteral("SELECT COUNT(*) FROM MEDTP")).value(0, 0).toInt(), 0);
    QCOMPARE(loggedStatements(), QStringList());

    db.executeLogged(mediaType(3, QStringLiteral("next")));
    QCOMPARE(loggedStatements(), QStringList{mediaType(3, QStringLiteral("next")).loggedText()});
}

void TestServer::serverThatStopsAnswering_data() {
    QTest::addColumn<QString>("stopsAt");
    QTest::newRow("while connecting") << "open";
    QTest::newRow("as the action begins") << "begin";
    QTest::newRow("at the action's second statement") << "statement";
    QTest::newRow("at the commit") << "commit";
}

// The server's process stops (as over a stalled network): the call waiting for it is cut off at
// the answer limit with a message that says so. Once the server goes on, nothing half-written is
// there (the server rolled back what the connection had not committed; a commit that went out
// may have taken effect whole), and the next action works on a new connection.
void TestServer::serverThatStopsAnswering() {
    QFETCH(QString, stopsAt);
    const std::chrono::milliseconds limit(1500);
    Db db;
    openDesk(db);
    {
        CallWatch::setAnswerLimit(limit);
        CallWatch::setLockLimit(limit / 2);
        const auto goOn = qScopeGuard([this] {
            CallWatch::setAnswerLimit(std::chrono::seconds(10));
            CallWatch::setLockLimit(std::chrono::seconds(5));
            QVERIFY(m_server.resume());
        });
        QElapsedTimer sinceStop;
        const auto stopServer = [&] {
            QVERIFY(m_server.pause());
            sinceStop.start();
        };
        try {
            if (stopsAt == QLatin1String("open")) {
                db.close();
                stopServer();
                openDesk(db);
            } else {
                if (stopsAt == QLatin1String("begin"))
                    stopServer();
                Transaction transaction(db);
                db.executeLogged(mediaType(1, QStringLiteral("stalled")));
                if (stopsAt == QLatin1String("statement"))
                    stopServer();
                db.executeLogged(mediaGenre(1, QStringLiteral("stalled")));
                if (stopsAt == QLatin1String("commit"))
                    stopServer();
                transaction.commit();
            }
            QFAIL("an action on a server that does not answer succeeded");
        } catch (const ServerNotAnswering& error) {
            const qint64 took = sinceStop.elapsed();
            QVERIFY2(took < limit.count() + 1500, qPrintable(QString::number(took)));
            const bool atCommit = stopsAt == QLatin1String("commit");
            QCOMPARE(error.mayHaveReachedDatabase(), atCommit);
            QVERIFY2(error.description().startsWith(
                         atCommit ? "The database server stopped answering while the change "
                                    "was being saved"
                                  : "The database server does not answer (it may have stopped, "
                                    "or the network to it may be down); nothing of this action "
                                    "was saved."),
                     qPrintable(error.description()));
        }
    }
    // Read at one moment: a commit that went out may take effect between two reads.
    const Rows counts = check(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM MEDTP) AS TYPES, (SELECT COUNT(*) FROM MEDGEN) AS GENRES, "
        "(SELECT COUNT(*) FROM SQL_LOG) AS LOGGED FROM RDB$DATABASE"));
    const int types = counts.value(0, "TYPES").toInt();
    QCOMPARE(counts.value(0, "GENRES").toInt(), types);
    QCOMPARE(counts.value(0, "LOGGED").toInt(), 2 * types);
    if (stopsAt != QLatin1String("commit"))
        QCOMPARE(types, 0);
    if (!db.isOpen())
        openDesk(db);
    db.executeLogged(mediaType(3, QStringLiteral("next")));
    QCOMPARE(loggedStatements().last(), mediaType(3, QStringLiteral("next")).loggedText());
}

void TestServer::stalledAttachCutsOnlyItself_data() {
    QTest::addColumn<bool>("otherStillAttaching");
    QTest::newRow("the other desk attached meanwhile") << false;
    QTest::newRow("the other desk still attaching") << true;
}

// Two desks attach to one server at the same moment (a report window's worker beside a
// window's connection), and the network stalls for one of them only: its attach is cut off at
// the answer limit, and the other desk's connection, open by then or still opening, goes on.
void TestServer::stalledAttachCutsOnlyItself() {
    QFETCH(bool, otherStillAttaching);
    CallWatch::setAnswerLimit(std::chrono::seconds(3));
    const auto restore = qScopeGuard([] { CallWatch::setAnswerLimit(std::chrono::seconds(10)); });
    LoopbackRelay network(m_server.port());
    QVERIFY(network.port() != 0);
    const QString database = QStringLiteral("127.0.0.1/%1:%2")
                                 .arg(network.port())
                                 .arg(m_database.section(QLatin1Char(':'), 1));
    // Each desk on a thread of its own: it opens its connection, then does what it is given.
    const auto desk = [&](std::function<QString(Db&)> work) {
        return std::async(std::launch::async, [this, database, work] {
            Db db;
            try {
                db.open(database, m_server.user(), m_server.password());
                return work(db);
            } catch (const DbError& error) {
                return error.description();
            }
        });
    };
    const auto connection = [](Db& db) {
        return db.query(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).text(0, 0);
    };

    network.holdNew(true);
    std::future<QString> stalled = desk([](Db&) { return QStringLiteral("open"); });
    QTRY_COMPARE(network.taken(), 1);
    // Still attaching, the other desk would be cut off well after the stalled one.
    network.holdNew(otherStillAttaching);
    if (otherStillAttaching)
        QTest::qWait(1500);
    std::atomic_bool stalledEnded = false;
    std::future<QString> other = desk([&](Db& db) {
        Transaction transaction(db);
        const QString before = connection(db);
        while (!stalledEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const QString after = connection(db);
        transaction.commit();
        return after == before ? QStringLiteral("one connection") : QStringLiteral("another");
    });
    const QString stalledEnd = stalled.get();
    stalledEnded = true;
    if (otherStillAttaching)
        network.letGo(1);
    QVERIFY2(stalledEnd.startsWith("The database server does not answer"), qPrintable(stalledEnd));
    QCOMPARE(other.get(), QStringLiteral("one connection"));
}

// The account commands of kavolta-setup on a server database: the server account from --user,
// its password from the second line of standard input.
void TestServer::setupToolOnServer() {
    for (const QString& command :
         {QStringLiteral("add-supervisor"), QStringLiteral("set-password")}) {
        QProcess tool;
        tool.start(QStringLiteral(KAVOLTA_SETUP_PATH),
                   {command, QStringLiteral("--database"), m_database, QStringLiteral("--user"),
                    m_server.user(), QStringLiteral("--account"), QStringLiteral("Deputy"),
                    QStringLiteral("--password-stdin")});
        tool.write(
            (command + QLatin1Char('\n') + m_server.password() + QLatin1Char('\n')).toUtf8());
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(120000));
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    }
    const Rows deputy =
        check(QStringLiteral("SELECT PASS,PRIVILEGE,ACT FROM USERS WHERE USERNAME='deputy'"));
    QCOMPARE(deputy.size(), 1);
    QCOMPARE(deputy.text(0, "PRIVILEGE"), QStringLiteral("Supervisor"));
    QVERIFY(Password::verify(deputy.text(0, "PASS"), QStringLiteral("set-password")));
    QCOMPARE(loggedStatements().size(), 2);
}

void TestServer::cleanupTestCase() {
    QVERIFY2(m_server.stop(), qPrintable(m_server.error()));
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
