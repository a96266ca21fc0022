#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

// What a transfer answers: whether the file arrived whole and, when it did not, why, in words
// a user understands. The message never holds the password.
struct FtpResult {
    bool ok = false;
    // Stopped by the user (Cancel) or by the program quitting.
    bool cancelled = false;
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
    // A folder that starts with "/" is taken from the server's top folder ("/in"); any other
    // from the folder the user logs on to ("", "reports/daily"). Doubled slashes and one at the
    // end do not matter. Every folder on the way must exist: none is created.
    QString remoteFolder;
    // The name the file gets on the server. The file is sent under a hidden name of its own in
    // the same folder (".NAME.XXXXXXXX.part") and takes this name only once the server has all
    // of it, replacing an existing file of this name whole; a part that a failure or Cancel
    // leaves is deleted.
    QString remoteName;
    FtpTls tls = FtpTls::IfOffered;
    // How long to wait for the server to answer the connection and take the logon.
    std::chrono::seconds connectTimeout{15};
    // How long the transfer may stand still (no byte moving, no answer) before it is given up.
    std::chrono::seconds transferTimeout{30};
};

struct FtpWork;

// One upload, sent in passive mode over FTP or FTPS only and never through a proxy, on a thread
// of its own. While it runs, the calling thread goes on handling all its events, user input
// included: whoever starts it keeps the user from starting other work meanwhile (FtpControl
// shows a modal progress box).
class FtpTransfer : public QObject {
    Q_OBJECT
public:
    explicit FtpTransfer(FtpUpload upload, QObject* parent = nullptr);
    ~FtpTransfer() override;

    // Sends the file and answers whether it arrived whole. Returns when the transfer is over:
    // sent, failed, cancelled, or stopped because the application is quitting.
    FtpResult run();
    // Stops a running transfer at once, from any thread, wherever it waits (for the server to
    // take bytes or to reply); run() then answers that it was cancelled, unless the file had
    // already taken its name. Deleting the part sent may follow, for moments at most; a further
    // cancel() stops that too.
    void cancel();

signals:
    // Bytes of the file sent so far, of all.
    void progressed(qint64 sent, qint64 total);

private:
    // Runs the prepared transfer on a worker thread while this thread handles its events.
    void sendAside();

    FtpUpload m_upload;
    std::unique_ptr<FtpWork> m_work;
};

// Sends the file (see FtpTransfer) without showing anything.
FtpResult sendByFtp(const FtpUpload& upload);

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

    // Sends the local file (see FtpTransfer). Inside a window it shows the progress in a box
    // whose Cancel stops the transfer; the box keeps the user out of the window meanwhile.
    FtpResult transfer();

private:
    FtpUpload m_upload;
};
