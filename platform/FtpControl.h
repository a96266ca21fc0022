#pragma once

#include <QObject>
#include <QString>

#include <chrono>

// What a transfer answers: whether the file arrived whole and, when it did not, why, in words
// a user understands. The message never holds the password.
struct FtpResult {
    bool ok = false;
    QString message;
};

// How the connection to the server is protected.
enum class FtpTls {
    // Encrypt (explicit TLS, "AUTH TLS") when the server offers it, send in the clear when it does
    // not. The server's certificate is not checked: whoever could forge a certificate could as
    // well strip the offer of TLS and read the clear text, so a check would stop nobody and would
    // only lock out the many small servers with self-signed certificates. Encryption still keeps
    // the password and the file from anyone merely listening on the line.
    IfOffered,
    // Send only over TLS, to a server whose certificate the system's authorities vouch for.
    Required,
    // Send only over TLS, accepting any certificate (self-signed ones included).
    RequiredAnyCertificate,
};

// One file to send: where to, as whom, and how patiently.
struct FtpUpload {
    // "host" or "host:port" (port 21 when none is given); an IPv6 address in brackets, "[::1]:21".
    QString server;
    // An empty user logs on anonymously.
    QString user;
    QString password;
    QString localFile;
    // A folder below the folder the user logs on to: "", "/", "reports/daily" (slashes at either
    // end do not matter). Every folder on the way must exist: none is created.
    QString remoteFolder;
    // The name the file gets on the server; an existing file of that name is replaced.
    QString remoteName;
    FtpTls tls = FtpTls::IfOffered;
    // How long to wait for the server to answer the connection and take the logon.
    std::chrono::seconds connectTimeout{15};
    // How long the transfer may stand still (no byte moving, no answer) before it is given up.
    std::chrono::seconds transferTimeout{120};
};

// Sends the file in passive mode, over FTP or FTPS only and never through a proxy, and answers
// whether it arrived whole. Returns when the transfer is over; meanwhile the calling thread keeps
// handling its events (repaints, timers) except user input, which waits.
FtpResult sendByFtp(FtpUpload upload);

// The FTP control of a window: set the server, user, password, local file, remote folder and
// remote name, then transfer().
class FtpControl : public QObject {
    Q_OBJECT
public:
    explicit FtpControl(QObject* parent = nullptr)
        : QObject(parent) {}

    void setServer(const QString& server) { m_upload.server = server; }
    void setUser(const QString& user) { m_upload.user = user; }
    void setPassword(const QString& password) { m_upload.password = password; }
    void setLocalFile(const QString& path) { m_upload.localFile = path; }
    void setRemoteFolder(const QString& folder) { m_upload.remoteFolder = folder; }
    void setRemoteName(const QString& name) { m_upload.remoteName = name; }
    void setTls(FtpTls tls) { m_upload.tls = tls; }
    void setConnectTimeout(std::chrono::seconds timeout) { m_upload.connectTimeout = timeout; }
    void setTransferTimeout(std::chrono::seconds timeout) { m_upload.transferTimeout = timeout; }

    const FtpUpload& upload() const { return m_upload; }

    // Sends the local file (see sendByFtp).
    FtpResult transfer() const { return sendByFtp(m_upload); }

private:
    FtpUpload m_upload;
};
