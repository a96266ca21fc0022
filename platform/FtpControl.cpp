#include "platform/FtpControl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One transfer: what curl is given and what it answers. Lives on the caller's stack while a
// worker thread runs it.
struct Transfer {
    Transfer(const FtpUpload& upload, const QByteArray& url, QFile* file)
        : upload(upload)
        , url(url)
        , file(file)
        , size(file->size()) {}

    const FtpUpload& upload;
    const QByteArray url;
    QFile* const file;
    const qint64 size;

    CURLcode code = CURLE_FAILED_INIT;
    char error[CURL_ERROR_SIZE] = {};
    QByteArray lastReply;
    curl_off_t sent = 0;
};

// curl_global_init is not thread-safe; a function-local static runs it once per process.
bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A line break would end the FTP command and start another one of the text's choosing.
bool breaksCommand(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
           text.contains(QChar(0));
}

bool isHostName(const QString& ace) {
    return !ace.isEmpty() && std::all_of(ace.cbegin(), ace.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
               c == QLatin1Char('_');
    });
}

// "host", "host:port", "[ipv6]" or "[ipv6]:port" as the authority of a URL, port included.
QString authorityOf(const QString& server, QByteArray* authority) {
    const QString text = server.trimmed();
    if (text.isEmpty())
        return QStringLiteral("No FTP server is given.");
    QUrl url;
    url.setAuthority(text, QUrl::StrictMode);
    // Host names in their ASCII form; IPv6 addresses come back without brackets.
    QString host = url.host(QUrl::FullyEncoded);
    const bool ipv6 = host.contains(QLatin1Char(':'));
    if (!url.isValid() || !url.userInfo().isEmpty() || url.port() == 0 ||
        !(ipv6 || isHostName(host)))
        return QStringLiteral("The FTP server name \"%1\" is not valid.").arg(text);
    if (ipv6)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    *authority = (host + QLatin1Char(':') + QString::number(url.port(21))).toLatin1();
    return {};
}

// The folder as URL path segments, each ending in a slash.
QString folderPathOf(const QString& folder, QByteArray* path) {
    for (const QString& segment : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("..") || hasControlCharacter(segment))
            return QStringLiteral("The remote folder \"%1\" is not valid.").arg(folder);
        *path += QUrl::toPercentEncoding(segment) + '/';
    }
    return {};
}

QString remoteNameProblem(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("No remote file name is given.");
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        hasControlCharacter(name))
        return QStringLiteral("The remote file name \"%1\" is not valid.").arg(name);
    return {};
}

QString urlOf(const FtpUpload& upload, QByteArray* url) {
    QByteArray authority;
    QByteArray folder;
    QString problem = authorityOf(upload.server, &authority);
    if (problem.isEmpty())
        problem = folderPathOf(upload.remoteFolder, &folder);
    if (problem.isEmpty())
        problem = remoteNameProblem(upload.remoteName);
    *url = "ftp://" + authority + '/' + folder + QUrl::toPercentEncoding(upload.remoteName);
    return problem;
}

QString credentialsProblem(const FtpUpload& upload) {
    if (breaksCommand(upload.user))
        return QStringLiteral("The FTP user name holds a line break, which no server accepts.");
    if (breaksCommand(upload.password))
        return QStringLiteral("The FTP password holds a line break, which no server accepts.");
    return {};
}

QString openLocalFile(const QString& path, QFile* file) {
    if (path.isEmpty())
        return QStringLiteral("No file to send is given.");
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file to send was not found: %1").arg(path);
    if (!info.isFile())
        return QStringLiteral("The file to send is not a file: %1").arg(path);
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return QStringLiteral("The file to send cannot be read: %1 (%2)")
            .arg(path, file->errorString());
    return {};
}

size_t readChunk(char* buffer, size_t size, size_t count, void* file) {
    const qint64 read = static_cast<QFile*>(file)->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// For FTP the header callback receives the server's replies, one line at a time.
size_t keepReply(char* line, size_t size, size_t count, void* reply) {
    *static_cast<QByteArray*>(reply) = QByteArray(line, qsizetype(size * count)).trimmed();
    return size * count;
}

void allowOnlyFtp(CURL* curl) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP | CURLPROTO_FTPS));
#endif
    // An HTTP proxy would turn the upload into a PUT that few proxies pass on.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Passive mode (no CURLOPT_FTPPORT); the data connection goes to the server's own address,
    // whatever address a server behind NAT names in its PASV reply.
    curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
}

void setTls(CURL* curl, FtpTls tls) {
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     long(tls == FtpTls::IfOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    const bool verify = tls == FtpTls::Required;
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, verify ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, verify ? 2L : 0L);
}

void setTimeouts(CURL* curl, const FtpUpload& upload) {
    // Zero would mean curl's own default (connect) or no limit at all (transfer).
    const long connect = std::max<long>(1, long(upload.connectTimeout.count()));
    const long transfer = std::max<long>(1, long(upload.transferTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, transfer);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, transfer);
}

// Runs on the worker thread. No verbose output and no debug callback: both would show the
// password. User and password go to curl apart from the URL for the same reason.
void perform(Transfer& transfer) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     &curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return;
    const FtpUpload& upload = transfer.upload;
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.constData());
    allowOnlyFtp(curl);
    if (!upload.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, upload.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, upload.password.toUtf8().constData());
    }
    setTls(curl, upload.tls);
    setTimeouts(curl, upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, transfer.file);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(transfer.size));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, keepReply);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer.lastReply);
    transfer.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &transfer.sent);
}

// Runs work on a thread of its own while this thread goes on painting and running its timers;
// user input waits until the work is done.
void runAside(const std::function<void()>& work) {
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

QString plainText(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    std::replace_if(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; },
        QLatin1Char(' '));
    return text.simplified().left(300);
}

QString failureSentence(const Transfer& transfer) {
    const FtpUpload& upload = transfer.upload;
    const QString server = upload.server.trimmed();
    switch (transfer.code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("The FTP server %1 was not found.").arg(server);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("The FTP server %1 cannot be reached.").arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("The FTP server %1 did not answer in time.").arg(server);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("The FTP server %1 refused the logon of user \"%2\".")
            .arg(server, upload.user);
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("The folder \"%1\" was not found on the FTP server %2, or the user "
                              "may not open it.")
            .arg(upload.remoteFolder, server);
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("The FTP server %1 refused to store the file \"%2\" in the folder "
                              "\"%3\"; the user may lack the permission to write there.")
            .arg(server, upload.remoteName, upload.remoteFolder);
    case CURLE_REMOTE_DISK_FULL:
        return QStringLiteral("The FTP server %1 has no room left for the file.").arg(server);
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("The FTP server %1 offers no encrypted connection.").arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("The certificate of the FTP server %1 could not be verified.")
            .arg(server);
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("The encrypted connection to the FTP server %1 failed.").arg(server);
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("The file to send could not be read: %1").arg(upload.localFile);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("The connection to the FTP server %1 broke off.").arg(server);
    default:
        return QStringLiteral("The file could not be sent to the FTP server %1: %2.")
            .arg(server, QString::fromUtf8(curl_easy_strerror(transfer.code)));
    }
}

// The server's own refusal (a 4xx or 5xx reply) says most; otherwise curl's account, if any.
QString failureDetail(const Transfer& transfer) {
    const QByteArray& reply = transfer.lastReply;
    if (reply.startsWith('4') || reply.startsWith('5'))
        return QStringLiteral(" The server answered: %1").arg(plainText(reply));
    if (transfer.error[0] != '\0')
        return QStringLiteral(" (%1)").arg(plainText(transfer.error));
    return {};
}

QString outcomeOf(const Transfer& transfer) {
    if (transfer.code != CURLE_OK)
        return failureSentence(transfer) + failureDetail(transfer);
    if (transfer.sent != transfer.size)
        return QStringLiteral("The file did not arrive whole: %1 of %2 bytes were sent.")
            .arg(transfer.sent)
            .arg(transfer.size);
    return {};
}

QString problemSending(const FtpUpload& upload) {
    QByteArray url;
    QString problem = urlOf(upload, &url);
    if (problem.isEmpty())
        problem = credentialsProblem(upload);
    QFile file;
    if (problem.isEmpty())
        problem = openLocalFile(upload.localFile, &file);
    if (!problem.isEmpty())
        return problem;
    if (!curlReady())
        return QStringLiteral("The FTP library could not be started.");
    Transfer transfer(upload, url, &file);
    runAside([&transfer] { perform(transfer); });
    return outcomeOf(transfer);
}

QString withoutPassword(QString text, const QString& password) {
    if (!password.isEmpty())
        text.replace(password, QStringLiteral("***"));
    return text;
}

} // namespace

FtpResult sendByFtp(FtpUpload upload) {
    const QString problem = problemSending(upload);
    return {problem.isEmpty(), withoutPassword(problem, upload.password)};
}
