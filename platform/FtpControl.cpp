#include "platform/FtpControl.h"

#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <curl/curl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

// How often the calling thread looks at how far the transfer has come.
constexpr int ProgressIntervalMs = 100;
// How long removing the part of a file that did not arrive may take in all: it follows a failure,
// a Cancel or the program's end, which it must not hold up for long.
constexpr std::chrono::seconds RemovalLimit{3};

// curl_global_init is not thread-safe; a function-local static runs it once per process.
bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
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

// The folder as URL path segments, each ending in a slash. A URL's path starts in the folder
// the user logs on to; an encoded slash in front of it ("%2F") makes curl start from the top.
QString folderPathOf(const QString& folder, QByteArray* path) {
    if (folder.trimmed().startsWith(QLatin1Char('/')))
        *path += "%2F";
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
    if (!isPlainFileName(name))
        return QStringLiteral("The remote file name \"%1\" is not valid.").arg(name);
    return {};
}

// The URL of the remote folder, "ftp://host:port/folder/".
QString folderUrlOf(const FtpUpload& upload, QByteArray* url) {
    QByteArray authority;
    QByteArray folder;
    QString problem = authorityOf(upload.server, &authority);
    if (problem.isEmpty())
        problem = folderPathOf(upload.remoteFolder, &folder);
    if (problem.isEmpty())
        problem = remoteNameProblem(upload.remoteName);
    *url = "ftp://" + authority + '/' + folder;
    return problem;
}

// The name the file is sent under until the server has taken all of it: hidden, named after
// the file and unlike any report's name; the random part keeps two desks that send the same
// report at once apart.
QString partNameOf(const QString& remoteName) {
    return QStringLiteral(".%1.%2.part")
        .arg(remoteName)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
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
    // PASV rather than EPSV (curl takes EPSV all the same over IPv6): after a data connection
    // opened on an EPSV reply fails, curl 7.88 sends PASV while the reply to TYPE is still on its
    // way, reads that reply as the answer to PASV and reports a bad PASV reply instead of what
    // failed.
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);
}

void setTls(CURL* curl, FtpTls tls) {
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     long(tls == FtpTls::IfOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    const bool verify = tls == FtpTls::Required;
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, verify ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, verify ? 2L : 0L);
}

void setTimeouts(CURL* curl, std::chrono::seconds connectTimeout,
                 std::chrono::seconds transferTimeout) {
    // Zero would mean curl's own default (connect) or no limit at all (transfer).
    const long connect = std::max<long>(1, long(connectTimeout.count()));
    const long transfer = std::max<long>(1, long(transferTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, transfer);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, transfer);
}

bool isLogonCommand(const QByteArray& verb) {
    return verb == "USER" || verb == "PASS" || verb == "ACCT";
}

// The last line of a reply starts with its code and a blank ("226 Done"); the lines before the
// last of a reply of several lines carry a hyphen after the code ("230-Welcome").
bool endsReply(const QByteArray& line) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return line.size() >= 3 && std::all_of(line.cbegin(), line.cbegin() + 3, digit) &&
           (line.size() == 3 || line.at(3) == ' ');
}

} // namespace

// What the control connection of one curl handle carried. Of a command only its verb is kept:
// the PASS line carries the password. A reply is kept only while it answers the last command
// sent, so that a failure is never explained by the answer to an earlier command (such as the
// refusal of AUTH TLS). The reply to the logon is kept apart for a refused logon.
struct FtpExchange {
    QByteArray lastCommand;
    // The latest reply, all its lines; empty until the last command sent has an answer.
    QByteArray reply;
    bool replyEnded = false;
    QByteArray logonReply;
    bool loggedOn = false;
    // STOR went out and was not refused at once: the server may hold a part of the file.
    bool partMayExist = false;
    bool storeOpened = false;
    // The last reply to each command, by verb.
    QHash<QByteArray, QByteArray> replies;

    bool answered(const QByteArray& verb) const { return replies.contains(verb); }
    bool carriedOut(const QByteArray& verb) const { return replies.value(verb).startsWith('2'); }
    // curl's own account of a failure.
    char error[CURL_ERROR_SIZE] = {};
};

// One transfer: what curl is given and what it answers. The calling thread creates it and reads
// the answer once the worker thread that runs curl has ended.
//
// The file goes to the remote folder under a name of its own (partNameOf) and takes its name
// only once the server has confirmed all of it; a part left by a failure or a Cancel is then
// deleted. So a transfer broken off never leaves a cut file under the name, and a complete file
// sent there earlier stays as it was until the new one replaces it whole.
struct FtpWork {
    explicit FtpWork(const FtpUpload& upload)
        : upload(upload)
        , multi(curlReady() ? curl_multi_init() : nullptr) {}
    ~FtpWork() {
        if (multi)
            curl_multi_cleanup(multi);
    }
    FtpWork(const FtpWork&) = delete;
    FtpWork& operator=(const FtpWork&) = delete;

    const FtpUpload& upload;
    CURLM* const multi;
    QByteArray folderUrl;
    QString partName = partNameOf(upload.remoteName);
    QFile file;
    qint64 size = 0;

    // Stops the step under way from any thread: curl's wait in the multi handle is woken, and
    // the sockets are shut down, since curl also waits inside a step for a server's reply (the
    // one after the file, the one to QUIT), and a hung server would hold it there.
    void stop() {
        const std::lock_guard lock(socketsLock);
        ++stops;
        for (const curl_socket_t socket : sockets)
            ::shutdown(socket, SHUT_RDWR);
        if (multi)
            curl_multi_wakeup(multi);
    }
    // Whether the step under way has been stopped.
    bool stopped() const { return stops > stopsBefore; }

    // Shared by both threads.
    std::atomic_int stops{0};
    std::atomic<qint64> sent{0};
    // The sockets curl has open; a socket is closed under the lock, so stop() never shuts down a
    // socket that has meanwhile been closed and its number given to another file.
    std::mutex socketsLock;
    std::vector<curl_socket_t> sockets;

    // The worker's; read once it has ended.
    // The stops before the step under way: the transfer, then the removal of a part, which a
    // Cancel of the transfer does not stop (a further one does).
    int stopsBefore = 0;
    // The transfer itself was stopped (Cancel, the program's end).
    bool transferStopped = false;
    CURLcode code = CURLE_FAILED_INIT;
    FtpExchange exchange;
    // The removal of a part left on the server.
    FtpExchange removal;

    bool arrived() const { return exchange.carriedOut("RNTO"); }
    bool partLeft() const {
        if (arrived() || !exchange.partMayExist || removal.carriedOut("DELE"))
            return false;
        // Refused to delete: the part is there only if the server still knows its size.
        return !removal.answered("DELE") || removal.carriedOut("SIZE");
    }
};

namespace {

void noteReply(FtpExchange& e) {
    if (isLogonCommand(e.lastCommand)) {
        e.logonReply = e.reply;
        e.loggedOn = e.reply.startsWith('2');
    }
    e.replies.insert(e.lastCommand, e.reply);
    // A STOR refused before the transfer opens leaves nothing behind.
    if (e.lastCommand == "STOR" && !e.storeOpened) {
        e.storeOpened = e.reply.startsWith('1');
        e.partMayExist = !e.reply.startsWith('4') && !e.reply.startsWith('5');
    }
}

// The commands and replies of the control connection (FtpExchange).
int watchExchange(CURL*, curl_infotype type, char* data, size_t size, void* exchange) {
    auto* e = static_cast<FtpExchange*>(exchange);
    const QByteArray text = QByteArray(data, qsizetype(size)).trimmed();
    // QUIT ends every connection, after a failure too, and its reply explains nothing.
    if (e->lastCommand == "QUIT")
        return 0;
    if (type == CURLINFO_HEADER_OUT) {
        e->lastCommand = text.split(' ').constFirst().toUpper();
        if (e->lastCommand == "QUIT")
            return 0;
        e->reply.clear();
        e->replyEnded = false;
        e->partMayExist = e->partMayExist || e->lastCommand == "STOR";
    } else if (type == CURLINFO_HEADER_IN) {
        // A command may have several replies in turn ("150 Opening", then "226 Done").
        if (e->replyEnded)
            e->reply.clear();
        e->reply += (e->reply.isEmpty() ? "" : " ") + text;
        e->replyEnded = endsReply(text);
        if (e->replyEnded)
            noteReply(*e);
    }
    return 0;
}

// Besides noting the progress, ends curl's waits for a server once the transfer is stopped.
int noteProgress(void* work, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto* w = static_cast<FtpWork*>(work);
    w->sent = qint64(uploaded);
    return w->stopped() ? 1 : 0;
}

curl_socket_t openSocket(void* work, curlsocktype, curl_sockaddr* address) {
    auto* w = static_cast<FtpWork*>(work);
    const std::lock_guard lock(w->socketsLock);
    if (w->stopped())
        return CURL_SOCKET_BAD;
    const curl_socket_t socket =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD)
        w->sockets.push_back(socket);
    return socket;
}

int closeSocket(void* work, curl_socket_t socket) {
    auto* w = static_cast<FtpWork*>(work);
    const std::lock_guard lock(w->socketsLock);
    std::erase(w->sockets, socket);
    return ::close(socket);
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Commands = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Commands sent once the transfer is done, in the folder it went to.
Commands commandsAfter(const QStringList& lines) {
    curl_slist* list = nullptr;
    for (const QString& line : lines)
        list = curl_slist_append(list, line.toUtf8().constData());
    return {list, &curl_slist_free_all};
}

// What every connection to the server is given: the server and folder, the logon, TLS, the
// watch over its sockets and its exchange.
void setUpConnection(CURL* curl, FtpWork& work, const QByteArray& url, FtpExchange* exchange) {
    const FtpUpload& upload = work.upload;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, exchange->error);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // A folder at a time, so that the commands after the transfer act in the folder it went to.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    allowOnlyFtp(curl);
    // User and password go to curl apart from the URL, which turns up in its messages.
    if (!upload.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, upload.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, upload.password.toUtf8().constData());
    }
    setTls(curl, upload.tls);
    // The connection ends with the transfer, in this handle, which stop() can cut short; a
    // connection left to the multi handle would be closed when that goes, by a handle of curl's
    // own that waits for the reply to QUIT as long as the server-response time-out.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &work);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &work);
    // Verbose only towards watchExchange, which prints nothing.
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, watchExchange);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, exchange);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
}

void setUpTransfer(CURL* curl, FtpWork& work, const QByteArray& url, curl_slist* rename) {
    setUpConnection(curl, work, url, &work.exchange);
    setTimeouts(curl, work.upload.connectTimeout, work.upload.transferTimeout);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &work.file);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(work.size));
    // curl sends these only once the server has confirmed the whole file.
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, rename);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, noteProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &work);
}

// Runs the step until it ends or is stopped; stop() wakes the wait at once.
CURLcode drive(FtpWork& work, CURL* curl) {
    curl_multi_add_handle(work.multi, curl);
    int running = 1;
    while (running > 0 && !work.stopped()) {
        if (curl_multi_perform(work.multi, &running) != CURLM_OK)
            break;
        if (running > 0)
            curl_multi_poll(work.multi, nullptr, 0, 1000, nullptr);
    }
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(work.multi, &left))
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
#if LIBCURL_VERSION_NUM >= 0x075700
    // A host name still being looked up is left to its resolver thread instead of waited for.
    if (work.stopped())
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_multi_remove_handle(work.multi, curl);
    return code;
}

// Sends the file under its part name and names it once it is whole.
void transfer(FtpWork& work) {
    const Handle handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return;
    const QString& name = work.upload.remoteName;
    const Commands rename =
        commandsAfter({QStringLiteral("RNFR ") + work.partName, QStringLiteral("RNTO ") + name});
    setUpTransfer(handle.get(), work, work.folderUrl + QUrl::toPercentEncoding(work.partName),
                  rename.get());
    work.code = drive(work, handle.get());
}

// Deletes the part on a connection of its own (the transfer's may be broken or cut off),
// briefly: a server that no longer answers keeps the part.
void removePart(FtpWork& work) {
    work.stopsBefore = work.stops;
    const Handle handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return;
    // The server may have thrown the part away itself; then it refuses the delete and has no size
    // for the part either (in binary mode, the one some servers give sizes in only). The "*"
    // lets the commands go on after a refusal.
    const Commands remove =
        commandsAfter({QStringLiteral("*DELE ") + work.partName, QStringLiteral("*TYPE I"),
                       QStringLiteral("*SIZE ") + work.partName});
    CURL* curl = handle.get();
    setUpConnection(curl, work, work.folderUrl, &work.removal);
    setTimeouts(curl, std::min(work.upload.connectTimeout, RemovalLimit), RemovalLimit);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(RemovalLimit.count()));
    // Into the folder, no listing, then DELE.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, remove.get());
    drive(work, curl);
}

// Runs on the worker thread.
void perform(FtpWork& work) {
    transfer(work);
    work.transferStopped = work.stopped();
    if (!work.arrived() && work.exchange.partMayExist)
        removePart(work);
}

QString plainText(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    std::replace_if(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; },
        QLatin1Char(' '));
    return text.simplified();
}

QString failureSentence(const FtpWork& work) {
    const FtpUpload& upload = work.upload;
    const QString server = upload.server.trimmed();
    // A server out of room says so with 452 or 552, to STOR or once the file is in; curl makes
    // an upload failure or a partial file of most of these.
    const QByteArray& reply = work.exchange.reply;
    if (work.code == CURLE_REMOTE_DISK_FULL || reply.startsWith("452") || reply.startsWith("552"))
        return QStringLiteral("The FTP server %1 has no room left for the file.").arg(server);
    switch (work.code) {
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
    case CURLE_QUOTE_ERROR:
        return QStringLiteral("The FTP server %1 took the whole file but refused to give it the "
                              "name \"%2\" in the folder \"%3\"; the user may lack the "
                              "permission to rename files there.")
            .arg(server, upload.remoteName, upload.remoteFolder);
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("The FTP server %1 offers no encrypted connection.").arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("The certificate of the FTP server %1 could not be verified.")
            .arg(server);
    case CURLE_SSL_CONNECT_ERROR:
        // Once logged on, only the data connection is still to be encrypted.
        if (work.exchange.loggedOn)
            return QStringLiteral("The FTP server %1 took the logon but broke off the encrypted "
                                  "connection for the file as soon as it opened.")
                .arg(server);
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
            .arg(server, QString::fromUtf8(curl_easy_strerror(work.code)));
    }
}

// Whether the text holds the password as a word of its own, as a server that repeats the PASS
// line would write it; inside a longer word it is only a coincidence and gives nothing away.
bool repeatsPassword(const QString& text, const QString& password) {
    if (password.isEmpty())
        return false;
    const auto wordCharacter = [&text](qsizetype at) {
        return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
    };
    for (qsizetype at = text.indexOf(password); at >= 0; at = text.indexOf(password, at + 1))
        if (!wordCharacter(at - 1) && !wordCharacter(at + password.size()))
            return true;
    return false;
}

// The server's own refusal (a 4xx or 5xx reply) says most; otherwise curl's account, if any.
// A reply that repeats the password is told by its code alone.
QString failureDetail(const FtpWork& work) {
    const FtpExchange& exchange = work.exchange;
    const QByteArray& reply =
        work.code == CURLE_LOGIN_DENIED ? exchange.logonReply : exchange.reply;
    if (reply.startsWith('4') || reply.startsWith('5')) {
        const QString text = plainText(reply);
        if (repeatsPassword(text, work.upload.password))
            return QStringLiteral(" The server answered: %1 (the rest repeats the password and is "
                                  "left out)")
                .arg(text.left(3));
        return QStringLiteral(" The server answered: %1").arg(text.left(300));
    }
    if (exchange.error[0] != '\0')
        return QStringLiteral(" (%1)").arg(plainText(exchange.error).left(300));
    return {};
}

QString outcomeOf(const FtpWork& work) {
    // The file has its name, whole, even when a late Cancel came before curl was done.
    if (work.arrived())
        return {};
    QString outcome = work.transferStopped ? QStringLiteral("The upload was cancelled.")
                                           : failureSentence(work) + failureDetail(work);
    if (work.partLeft())
        outcome += QStringLiteral(" Part of the file may be left on the server as \"%1\".")
                       .arg(work.partName);
    return outcome;
}

// What stops the upload before anything is sent, if anything does.
QString problemBefore(FtpWork& work) {
    QString problem = folderUrlOf(work.upload, &work.folderUrl);
    if (problem.isEmpty())
        problem = credentialsProblem(work.upload);
    if (problem.isEmpty())
        problem = openLocalFile(work.upload.localFile, &work.file);
    if (problem.isEmpty() && !work.multi)
        problem = QStringLiteral("The FTP library could not be started.");
    work.size = work.file.size();
    return problem;
}

} // namespace

FtpTransfer::FtpTransfer(FtpUpload upload, QObject* parent)
    : QObject(parent)
    , m_upload(std::move(upload))
    , m_work(std::make_unique<FtpWork>(m_upload)) {}

FtpTransfer::~FtpTransfer() = default;

FtpResult FtpTransfer::run() {
    FtpWork& work = *m_work;
    QString problem = problemBefore(work);
    if (problem.isEmpty()) {
        sendAside();
        problem = outcomeOf(work);
    }
    return {problem.isEmpty(), !problem.isEmpty() && work.transferStopped, problem};
}

void FtpTransfer::sendAside() {
    FtpWork& work = *m_work;
    if (!QCoreApplication::instance()) {
        perform(work);
        return;
    }
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&work] { perform(work); }));
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer ticker;
    qint64 shown = -1;
    connect(&ticker, &QTimer::timeout, this, [this, &work, &shown] {
        if (work.sent == shown)
            return;
        shown = work.sent;
        emit progressed(shown, work.size);
    });
    ticker.start(ProgressIntervalMs);
    worker->start();
    loop.exec();
    // The loop also ends when the application is told to quit: the transfer then stops (the
    // removal of a part sent takes moments at most).
    if (!worker->isFinished())
        cancel();
    worker->wait();
}

void FtpTransfer::cancel() {
    m_work->stop();
}

FtpResult sendByFtp(const FtpUpload& upload) {
    return FtpTransfer(upload).run();
}

FtpResult FtpControl::transfer() {
    FtpTransfer transfer(m_upload);
    auto* window = qobject_cast<QWidget*>(parent());
    if (!window)
        return transfer.run();
    QProgressDialog box(
        QStringLiteral("Sending %1 to %2 ...").arg(m_upload.remoteName, m_upload.server.trimmed()),
        QStringLiteral("Cancel"), 0, 100, window);
    box.setObjectName(QStringLiteral("FtpProgress"));
    box.setWindowTitle(QStringLiteral("Upload"));
    box.setWindowModality(Qt::WindowModal);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(0);
    connect(&box, &QProgressDialog::canceled, &transfer, [this, &box, &transfer] {
        transfer.cancel();
        // The box, which hides on Cancel, keeps the user out of the window while a part sent
        // is removed from the server; a further Cancel gives that up.
        box.setLabelText(
            QStringLiteral("Cancelling the upload to %1 ...").arg(m_upload.server.trimmed()));
        box.show();
    });
    connect(&transfer, &FtpTransfer::progressed, &box, [&box](qint64 sent, qint64 total) {
        box.setValue(total > 0 ? int(sent * 100 / total) : 0);
    });
    box.show();
    return transfer.run();
}
