/*
 * Runs a private Firebird server process for tests. prepareRoot builds a temporary root of links
 * to the packaged installation, with its own firebird.conf, databases.conf and a copied security
 * database, and picks a free loopback port; as root it gives the whole tree to the firebird
 * account. start prepares once (m_prepared), launches the server with FIREBIRD and FIREBIRD_LOCK
 * pointing into that folder, and polls the port until it accepts. stop, pause and resume act on
 * the process by signals, and every failing step leaves its reason in m_error through fail.
 * testServer keeps one server per process, and copyOnServer gives each caller a fresh numbered
 * copy of the template.
 */
#include "tests/support/FirebirdServer.h"

#include "db/DbError.h"
#include "schema/DatabaseSetup.h"
#include "tests/support/Loopback.h"
#include "tests/support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace {

// Where the Debian package puts the server, its root folder, its security database and the
// SYSDBA password it chose at installation.
const QString serverProgram = QStringLiteral("/usr/sbin/firebird");
const QString packagedRoot = QStringLiteral(KAVOLTA_FIREBIRD_ROOT);
const QString packagedSecurityDatabase =
    QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
const QString passwordFile = QStringLiteral("/etc/firebird/3.0/SYSDBA.password");
const char* const serverAccount = "firebird";

constexpr int startSeconds = 30;
// The server ends within a second of SIGTERM, but now and then it hangs in its shutdown.
constexpr int stopSeconds = 5;

// A port nobody listens on now.
int freePort() {
    // Binding to port 0 lets the kernel pick an unused port, which getsockname reads back. The
    // result is 0 when either call fails, and prepareRoot treats that as failure.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// A connect that succeeds means the server listens; the socket is closed at once.
bool takesConnections(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopbackAddress(port);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// ISC_PASSWORD="..." (or without quotes) in the package's password file.
QString packagedPassword() {
    QFile file(passwordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // MultilineOption makes ^ and $ match at each line. The quotes are optional, so
    // ISC_PASSWORD="abc" and ISC_PASSWORD=abc both capture abc. With no such line the capture is
    // empty, which unavailableReason reports.
    static const QRegularExpression line(QStringLiteral("^ISC_PASSWORD=\"?([^\"\\n]*)\"?\\s*$"),
                                         QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(file.readAll())).captured(1);
}

bool runsAsServerAccount() {
    const passwd* account = getpwnam(serverAccount);
    return account && account->pw_uid == geteuid();
}

// An empty text writes 0 bytes and still counts as written.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer() {
    stop();
}

// The checks run in order (installed, rights, readable credentials), and the first that fails
// gives the message.
QString FirebirdServer::unavailableReason() {
    if (!QFileInfo(serverProgram).isExecutable() || !QFileInfo::exists(packagedRoot) ||
        !getpwnam(serverAccount))
        return QStringLiteral("The Firebird server is not installed (Debian package "
                              "firebird3.0-server).");
    // Root is allowed because start switches the child to the firebird account.
    if (geteuid() != 0 && !runsAsServerAccount())
        return QStringLiteral("Starting a Firebird server as the user \"firebird\" needs root.");
    if (!QFileInfo(packagedSecurityDatabase).isReadable() || packagedPassword().isEmpty())
        return QStringLiteral("The Firebird security database or %1 cannot be read.")
            .arg(passwordFile);
    return {};
}

// Returns false so callers can write return fail(...).
bool FirebirdServer::fail(const QString& error) {
    m_error = error;
    return false;
}

bool FirebirdServer::prepareRoot() {
    if (const QString reason = unavailableReason(); !reason.isEmpty())
        return fail(reason);
    if (!m_dir.isValid())
        return fail(QStringLiteral("No temporary folder for the Firebird server."));
    const QDir dir(m_dir.path());
    const QDir root(dir.filePath(QStringLiteral("root")));
    if (!dir.mkpath(QStringLiteral("root")) || !dir.mkpath(QStringLiteral("lock")) ||
        !dir.mkpath(QStringLiteral("data")))
        return fail(QStringLiteral("The Firebird server's folders could not be made."));
    // The packaged root, but for the two configuration files of our own.
    const QDir packaged(packagedRoot);
    bool linked = true;
    // Each packaged entry but the two configuration files becomes a link. The link call comes
    // before && linked, so every entry is tried even after one fails.
    for (const QString& name : packaged.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String("firebird.conf") && name != QLatin1String("databases.conf"))
            linked = QFile::link(packaged.filePath(name), root.filePath(name)) && linked;
    }
    const QString security = root.filePath(QStringLiteral("security3.fdb"));
    // The port is chosen once here. m_prepared keeps prepareRoot from running again, so a start
    // after stop reuses it.
    m_port = freePort();
    m_password = packagedPassword();
    // A port of 0 is still written into firebird.conf, but the final test turns it into failure.
    if (!linked || !QFile::copy(packagedSecurityDatabase, security) ||
        !writeFile(root.filePath(QStringLiteral("firebird.conf")),
                   QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                  "SecurityDatabase = %2\nUdfAccess = None\n")
                       .arg(m_port)
                       .arg(security)) ||
        !writeFile(
            root.filePath(QStringLiteral("databases.conf")),
            QStringLiteral("security.db = %1\n{\n\tRemoteAccess = false\n}\n").arg(security)) ||
        m_port == 0)
        return fail(QStringLiteral("The Firebird server's root folder could not be prepared."));

    if (geteuid() == 0) {
        // The server runs as "firebird": everything of it becomes its own.
        const passwd* account = getpwnam(serverAccount);
        // account is not null here: unavailableReason already found the account.
        const QByteArray top = QFile::encodeName(dir.path());
        // The top folder gets chown. Everything below gets lchown, so links change their own owner
        // and not the packaged files they point to. Each entry is tried, as with the links.
        bool owned = ::chown(top.constData(), account->pw_uid, account->pw_gid) == 0;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray path = QFile::encodeName(it.next());
            owned = ::lchown(path.constData(), account->pw_uid, account->pw_gid) == 0 && owned;
        }
        if (!owned)
            return fail(QStringLiteral("The Firebird server's folders could not be given to "
                                       "the user \"firebird\"."));
    }
    // Set only on full success, so a failed preparation runs again on the next start.
    m_prepared = true;
    return true;
}

bool FirebirdServer::start() {
    if (isRunning())
        return true;
    if (!m_prepared && !prepareRoot())
        return false;
    const QDir dir(m_dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), dir.filePath(QStringLiteral("root")));
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), dir.filePath(QStringLiteral("lock")));
    m_process.setProcessEnvironment(environment);
    // The server's errors reach the test's stderr; its standard output is discarded.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());

    const bool switchAccount = geteuid() == 0;
    const passwd* account = getpwnam(serverAccount);
    const uid_t uid = account ? account->pw_uid : 0;
    const gid_t gid = account ? account->pw_gid : 0;
    // This runs in the child before the server program starts. setgroups and setgid come before
    // setuid, since giving up root first would forbid them. If any call fails, the child ends with
    // code 126 and the server never runs as root.
    m_process.setChildProcessModifier([switchAccount, uid, gid] {
        if (switchAccount && (setgroups(1, &gid) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(126);
        // Set after the change of account, which clears it: the server ends with the test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    m_process.start(serverProgram, {});
    if (!m_process.waitForStarted())
        return fail(
            QStringLiteral("The Firebird server did not start: %1").arg(m_process.errorString()));
    // Each round, waitForFinished(20) both pauses and tells whether the server has already ended.
    const QDeadlineTimer deadline(startSeconds * 1000);
    while (!takesConnections(m_port)) {
        if (m_process.waitForFinished(20))
            return fail(QStringLiteral("The Firebird server ended at once (exit code %1).")
                            .arg(m_process.exitCode()));
        if (deadline.hasExpired()) {
            // Stops a server that started but never listened. Any error from stop is then
            // overwritten by this fail.
            stop();
            return fail(
                QStringLiteral("The Firebird server took no connections on port %1.").arg(m_port));
        }
    }
    return true;
}

// A server that is not running counts as stopped. terminate sends SIGTERM; after stopSeconds, kill
// sends SIGKILL and waitForFinished waits its default time.
bool FirebirdServer::stop() {
    if (!isRunning())
        return true;
    // A paused server would take SIGTERM only once it goes on.
    resume();
    m_process.terminate();
    if (!m_process.waitForFinished(stopSeconds * 1000)) {
        m_process.kill();
        if (!m_process.waitForFinished())
            return fail(QStringLiteral("The Firebird server did not end, not even on SIGKILL."));
    }
    return true;
}

bool FirebirdServer::isRunning() const {
    return m_process.state() != QProcess::NotRunning;
}

// Returns false when no process runs or the signal cannot be sent.
bool FirebirdServer::pause() {
    return isRunning() && ::kill(pid_t(m_process.processId()), SIGSTOP) == 0;
}

bool FirebirdServer::resume() {
    return isRunning() && ::kill(pid_t(m_process.processId()), SIGCONT) == 0;
}

// With port 41234 and a temporary folder /tmp/x, a.fdb gives "localhost/41234:/tmp/x/data/a.fdb".
QString FirebirdServer::databaseString(const QString& fileName) const {
    return QStringLiteral("localhost/%1:%2")
        .arg(m_port)
        .arg(QDir(m_dir.path()).filePath(QStringLiteral("data/") + fileName));
}

QString FirebirdServer::createDatabase(const QString& fileName) {
    DatabaseSetup::Options options;
    options.database = databaseString(fileName);
    options.serverUser = user();
    options.serverPassword = password();
    options.adminName = TestDatabase::adminName();
    options.adminPassword = TestDatabase::adminPassword();
    // A DbError from creation ends up in error(), and the caller gets an empty string.
    try {
        DatabaseSetup::create(options);
    } catch (const DbError& error) {
        fail(error.description());
        return {};
    }
    return options.database;
}

QString FirebirdServer::copyDatabase(const QString& fileName, const QString& from) {
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("data/") + fileName);
    // QFile::copy does not overwrite, so an older file of that name goes first.
    QFile::remove(path);
    if (!QFile::copy(from, path)) {
        fail(QStringLiteral("The database %1 could not be copied to %2.").arg(from, path));
        return {};
    }
    const passwd* account = getpwnam(serverAccount);
    const QByteArray name = QFile::encodeName(path);
    // The server account must own the file and may read and write it (0660), or the server cannot
    // open it.
    if (!account || ::chown(name.constData(), account->pw_uid, account->pw_gid) != 0 ||
        ::chmod(name.constData(), 0660) != 0) {
        fail(QStringLiteral("The database %1 could not be given to the user \"firebird\".")
                 .arg(path));
        return {};
    }
    return databaseString(fileName);
}

FirebirdServer* testServer() {
    static FirebirdServer server;
    // The start is tried once per process, on the first call. A failed start is not tried again,
    // and each later call gets nullptr.
    static const bool started = FirebirdServer::unavailableReason().isEmpty() && server.start();
    return started ? &server : nullptr;
}

std::optional<TestDatabase::OnServer> copyOnServer() {
    static int made = 0;
    FirebirdServer* server = testServer();
    // Each call copies to a new file: test1.fdb, then test2.fdb, and so on.
    const QString database = server ? server->copyDatabase(QStringLiteral("test%1.fdb").arg(++made),
                                                           TestDatabase::templatePath())
                                    : QString();
    if (database.isEmpty())
        return std::nullopt;
    return TestDatabase::OnServer{database, server->user(), server->password()};
}
