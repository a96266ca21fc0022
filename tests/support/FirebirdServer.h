#pragma once

#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A Firebird 3 server of the test's own, for tests that need several clients on one database
// or a server that goes away: the packaged server program (Debian `firebird3.0-server`) run
// under the `firebird` account on a free loopback port, with a root folder of its own.
//
// The root folder holds a firebird.conf that sets the port, a copy of the packaged security
// database and links to the rest of the packaged root; the lock folder and the data folder are
// the server's own as well. So the server shares nothing with a system server that may be
// running on port 3050 (two servers cannot share one security database), and the test can stop
// and start it at will. It is stopped by its process id, and it dies with the test process.
//
// Needs root (to run the server as `firebird`) or the `firebird` account itself.
class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Why no server can run here (not installed, not enough rights); empty when one can.
    static QString unavailableReason();

    // Each returns whether it worked; error() then says why it did not.
    // Starts the server and waits until it takes connections.
    bool start();
    // Stops the server and waits until it has ended: SIGTERM, as a system shutdown sends it,
    // then SIGKILL if it has not ended within a few seconds.
    bool stop();
    bool isRunning() const;
    // Stops the server's process where it stands (SIGSTOP) and lets it go on (SIGCONT): a server
    // that takes connections but answers nothing, as over a stalled network.
    bool pause();
    bool resume();
    QString error() const { return m_error; }

    int port() const { return m_port; }
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return m_password; }
    // The database string of a file in the server's data folder: "localhost/PORT:/path/name".
    QString databaseString(const QString& fileName) const;
    // Creates a Kavolta database there with the set-up tool's code and the test Supervisor
    // (TestDatabase::adminName); returns its database string, or an empty one (see error()).
    QString createDatabase(const QString& fileName);
    // The same, faster: a copy of a database file made beforehand (the tests' template), given
    // to the server's account.
    QString copyDatabase(const QString& fileName, const QString& from);

private:
    bool prepareRoot();
    bool fail(const QString& error);

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_password;
    QString m_error;
    int m_port = 0;
    bool m_prepared = false;
};

// The tests' own Firebird server of the process, started for the first test case that needs one;
// none where no server can run.
FirebirdServer* testServer();
// A copy of the template database on it, for one test case; none where it could not be made.
std::optional<TestDatabase::OnServer> copyOnServer();
