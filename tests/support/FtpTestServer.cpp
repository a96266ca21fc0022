/*
 * Runs the pyftpdlib script as a child process that serves a temporary root. start makes the fixed
 * folders and launches the script with the user, password, read-only folder and the caller's
 * options. It then reads the script's first output line, "READY <port>", to learn the port. The
 * destructor kills the process and waits for it.
 */
#include "tests/support/FtpTestServer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

FtpTestServer::~FtpTestServer() {
    m_process.kill();
    m_process.waitForFinished();
}

QString FtpTestServer::python() {
    // Another python3 earlier on the PATH may lack pyftpdlib.
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(system) ? system : QStandardPaths::findExecutable("python3");
}

QString FtpTestServer::address() const {
    // Host ::1 with port 2121 gives "[::1]:2121".
    const QString host = m_host.contains(QLatin1Char(':')) ? "[" + m_host + "]" : m_host;
    return host + QLatin1Char(':') + QString::number(m_port);
}

QFileInfoList FtpTestServer::parts(const QString& folder) const {
    return QDir(path(folder))
        .entryInfoList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden, QDir::Name);
}

bool FtpTestServer::start(const QStringList& options) {
    // The host is kept so address() matches. If "--host" is the last option, value() gives an
    // empty host.
    const qsizetype host = options.indexOf(QStringLiteral("--host"));
    if (host >= 0)
        m_host = options.value(host + 1);
    QDir root(m_root.path());
    root.mkpath("incoming/sub");
    root.mkpath("readonly");
    root.mkpath("odd #%?; folder");
    root.mkpath(Home + "/incoming");
    m_process.start(python(), QStringList{FTP_SERVER_SCRIPT, "--root", m_root.path(), "--user",
                                          User, "--password", Password, "--read-only", "readonly"} +
                                  options);
    QByteArray output;
    // Reads until a full line arrives; each wait lasts up to 15 seconds, and a timeout ends the
    // loop.
    while (!output.contains('\n') && m_process.waitForReadyRead(15000))
        output += m_process.readAllStandardOutput();
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.size() == 2 && words.at(0) == "READY")
        m_port = words.at(1).toUShort();
    m_log = QString::fromLocal8Bit(output + m_process.readAllStandardError());
    return m_port != 0;
}
