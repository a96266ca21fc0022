#pragma once

#include <QFileInfoList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// pyftpdlib on 127.0.0.1 (or the address after "--host") serving a temporary folder to one user,
// for as long as the object lives (tests/platform/ftp_server.py; its options say how the server
// behaves: TLS, stalls, refusals). Its folders "incoming", "incoming/sub",
// "odd #%?; folder", the read-only "readonly" and the user's home folder "home/reporter" with
// its own "incoming" exist from the start. The user logs on in the top folder, or in the home
// folder when the server is started with HomeFolder.
class FtpTestServer {
public:
    static inline const QString User = QStringLiteral("reporter");
    static inline const QString Password = QStringLiteral("S3cret-pa55");
    static inline const QString Home = QStringLiteral("home/reporter");
    // The options that start a server whose user logs on in Home.
    static QStringList homeFolder() { return {QStringLiteral("--home"), Home}; }

    FtpTestServer() = default;
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Starts the server with the script's extra options; false with the reason in log().
    bool start(const QStringList& options = {});

    QString log() const { return m_log; }
    // "host:port", an IPv6 address in brackets.
    QString address() const;
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    // The files in a folder of the server that hold a file under its part name while it is sent
    // (".NAME.XXXXXXXX.part"), by name.
    QFileInfoList parts(const QString& folder) const;

    // The system's Python, which carries Debian's pyftpdlib.
    static QString python();

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_host = QStringLiteral("127.0.0.1");
    quint16 m_port = 0;
    QString m_log;
};
