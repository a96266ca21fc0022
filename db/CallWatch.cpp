#include "db/CallWatch.h"

#include "db/Cancellation.h"
#include "db/ConnectionSettings.h"

#include <QFile>
#include <QLibrary>
#include <QSet>
#include <QSqlDriver>
#include <QVariant>

#include <ibase.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

struct CallWatch::Watched {
    Kind kind = Kind::Call;
    // The connection, once it is open.
    isc_db_handle handle = 0;
    // The server's port; 0 for the embedded engine, which is never cut off.
    int serverPort = 0;
    // While attaching: the thread that attaches, and the sockets the process had open before.
    pid_t thread = 0;
    QSet<QByteArray> socketsBefore;
    // The work the call is part of, when another thread may cancel it.
    const Cancellation* cancellation = nullptr;
    Clock::time_point cancelAt = Clock::time_point::max();
    Clock::time_point cutAt = Clock::time_point::max();
    // Set by the watchdog before it acts, read by the call's own thread.
    std::atomic_bool cancelled{false};
    std::atomic_bool cutOff{false};
};

namespace {

std::atomic<std::chrono::milliseconds::rep> lockLimitMs{5000};
std::atomic<std::chrono::milliseconds::rep> answerLimitMs{10000};
// A read is cancelled this long before it would be cut off, and a cancelled write has as long
// to answer (at most a third of the answer limit each), so that a server that is only slow can
// stop the statement and answer.
constexpr std::chrono::milliseconds CancelHeadStart{3000};
// Once the program ends or its work is cancelled, how long a call may still take.
constexpr std::chrono::milliseconds EndGrace{400};
// An attach whose socket could not be told yet is cut this much later.
constexpr std::chrono::milliseconds CutAgainIn{20};

// The client library's handle of the connection, as the Qt driver hands it out.
isc_db_handle handleOf(const QSqlDatabase& database) {
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle))
        return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

// The client library's cancel call, from the library the Qt driver has loaded (the program does
// not link it: it is loaded with the first connection).
using CancelOperation = ISC_STATUS (*)(ISC_STATUS*, isc_db_handle*, ISC_USHORT);
void cancelOperation(isc_db_handle handle, ISC_USHORT how) {
    static const auto function = reinterpret_cast<CancelOperation>(
        QLibrary::resolve(QStringLiteral("fbclient"), 2, "fb_cancel_operation"));
    ISC_STATUS_ARRAY status;
    if (function && handle)
        function(status, &handle, how);
}

// The process's open sockets, each as its link in /proc/self/fd ("socket:[inode]") by number.
std::vector<std::pair<int, QByteArray>> openSockets() {
    std::vector<std::pair<int, QByteArray>> sockets;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return sockets;
    while (const dirent* entry = readdir(folder)) {
        char target[64] = {};
        const QByteArray path = QByteArrayLiteral("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(path.constData(), target, sizeof target - 1);
        if (length > 0 && QByteArray(target, length).startsWith("socket:"))
            sockets.emplace_back(atoi(entry->d_name), QByteArray(target, length));
    }
    closedir(folder);
    return sockets;
}

int peerPortOf(int socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return 0;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
    return 0;
}

// The sockets a thread waits on in the call it is blocked in (/proc/self/task/TID/syscall: the
// call's number and its arguments): a poll's, or a socket call's own. None while it runs, or
// waits on anything else.
QSet<int> socketsWaitedOnBy(pid_t thread, QByteArray* call) {
    QFile file(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    *call = file.readAll();
    const QList<QByteArray> fields = call->simplified().split(' ');
    if (fields.size() < 3)
        return {};
    bool known = false;
    const long number = fields[0].toLong(&known);
    const quint64 first = fields[1].toULongLong(nullptr, 16);
    const quint64 second = fields[2].toULongLong(nullptr, 16);
    if (!known)
        return {};
    switch (number) {
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll: {
        // The poll's array lies in the waiting thread's memory, which is ours: read without
        // trusting it (the call may return meanwhile).
        constexpr quint64 MostWaits = 16;
        pollfd waits[MostWaits];
        const size_t count = std::min(second, MostWaits);
        iovec local{waits, count * sizeof(pollfd)};
        iovec remote{reinterpret_cast<void*>(first), count * sizeof(pollfd)};
        const ssize_t read = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
        QSet<int> sockets;
        for (ssize_t i = 0; read > 0 && i < read / ssize_t(sizeof(pollfd)); ++i)
            sockets.insert(waits[i].fd);
        return sockets;
    }
    case SYS_connect:
    case SYS_recvfrom:
    case SYS_sendto:
    case SYS_recvmsg:
    case SYS_sendmsg:
    case SYS_read:
    case SYS_write:
        return {int(first)};
    default:
        return {};
    }
}

// While the client library attaches there is no handle it could abort, and it does not tell
// which socket it opened. That socket is the one the attaching thread waits on for the server's
// answer, and one the process did not have before the attach began (told apart by its inode,
// which no other socket shares while it is open, so a socket number that was closed and given
// out again is still seen as new), to the server's port (or not connected yet). Shutting it down
// makes the attach fail at once, and no other connection of the program: not one that another
// thread attaches at the same moment to the same server. The socket stays open for the library
// to close, so its number is not given to another file under the library's feet. Returns whether
// it was cut; while the thread waits on no such socket (it runs, or waits on anything else), the
// watchdog tries again in a moment.
bool cutAttach(CallWatch::Watched& watched) {
    QByteArray call;
    const QSet<int> waitedOn = socketsWaitedOnBy(watched.thread, &call);
    std::vector<int> attach;
    for (const auto& [socket, link] : openSockets()) {
        const int peerPort = peerPortOf(socket);
        if (waitedOn.contains(socket) && !watched.socketsBefore.contains(link) &&
            (peerPort == watched.serverPort || peerPort == 0))
            attach.push_back(socket);
    }
    // Still waiting in the same call: the sockets are still the attach's.
    QByteArray stillIn;
    if (attach.empty() || socketsWaitedOnBy(watched.thread, &stillIn) != waitedOn ||
        stillIn != call)
        return false;
    watched.cutOff = true;
    for (int socket : attach)
        shutdown(socket, SHUT_RDWR);
    return true;
}

// Returns whether the connection was cut off.
bool cutConnection(CallWatch::Watched& watched) {
    if (!watched.handle)
        return cutAttach(watched);
    watched.cutOff = true;
    cancelOperation(watched.handle, fb_cancel_abort);
    return true;
}

// One thread for the program that waits for the next deadline of the calls being watched and
// cancels or cuts off the call whose deadline has come.
class Watchdog {
public:
    static Watchdog& instance() {
        static Watchdog watchdog;
        return watchdog;
    }

    void add(CallWatch::Watched* watched) {
        std::lock_guard lock(m_mutex);
        setDeadlines(*watched, Clock::now());
        m_watched.push_back(watched);
        // Most calls end long before the deadline the watchdog sleeps until: it need not wake.
        if (std::min(watched->cancelAt, watched->cutAt) < m_wakeAt)
            m_wake.notify_one();
    }

    // Waits for a cancel or cut-off of the call under way, so that it cannot reach the
    // connection's next call.
    void remove(CallWatch::Watched* watched) {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_acting != watched; });
        std::erase(m_watched, watched);
    }

    // The calls of a cancellation's work, or all of them (none given) as the program ends.
    void stopSoon(const Cancellation* cancellation) {
        std::lock_guard lock(m_mutex);
        if (!cancellation)
            m_ending = true;
        const Clock::time_point now = Clock::now();
        for (CallWatch::Watched* watched : m_watched)
            if (!cancellation || watched->cancellation == cancellation)
                stopSoon(*watched, now);
        m_wake.notify_one();
    }

private:
    Watchdog()
        : m_thread([this] { run(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            m_wake.notify_one();
        }
        m_thread.join();
    }

    void setDeadlines(CallWatch::Watched& watched, Clock::time_point now) const {
        if (m_ending || (watched.cancellation && watched.cancellation->isCancelled())) {
            if (watched.serverPort)
                watched.cutAt = now + EndGrace;
            return;
        }
        const auto answerLimit = CallWatch::answerLimit();
        const auto headStart =
            std::min<std::chrono::milliseconds>(CancelHeadStart, answerLimit / 3);
        if (watched.kind == CallWatch::Kind::Write)
            watched.cancelAt = now + CallWatch::lockLimit();
        else if (watched.kind == CallWatch::Kind::Read)
            watched.cancelAt = now + answerLimit - headStart;
        if (!watched.serverPort)
            return;
        watched.cutAt = now + answerLimit;
        // A cancelled call has as long again to answer the cancel.
        if (watched.cancelAt != Clock::time_point::max())
            watched.cutAt = std::max(watched.cutAt, watched.cancelAt + headStart);
    }

    // A statement is cancelled at once; a server has a moment to answer.
    static void stopSoon(CallWatch::Watched& watched, Clock::time_point now) {
        if (watched.kind != CallWatch::Kind::Call)
            watched.cancelAt = now;
        if (watched.serverPort)
            watched.cutAt = std::min(watched.cutAt, now + EndGrace);
    }

    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = Clock::time_point::max();
            CallWatch::Watched* due = nullptr;
            for (CallWatch::Watched* watched : m_watched) {
                if (watched->cutOff)
                    continue;
                const Clock::time_point cancelAt =
                    watched->cancelled ? Clock::time_point::max() : watched->cancelAt;
                if (std::min(cancelAt, watched->cutAt) <= now) {
                    due = watched;
                    break;
                }
                next = std::min({next, cancelAt, watched->cutAt});
            }
            m_wakeAt = due ? now : next;
            if (due)
                act(*due, lock);
            else if (next == Clock::time_point::max())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, next);
        }
    }

    // The library's calls are made without the lock: a call on a connection whose server does
    // not answer must not hold up the watches of other connections.
    void act(CallWatch::Watched& watched, std::unique_lock<std::mutex>& lock) {
        const bool cut = watched.cutAt <= Clock::now();
        if (!cut)
            watched.cancelled = true;
        m_acting = &watched;
        lock.unlock();
        bool done = true;
        if (cut)
            done = cutConnection(watched);
        else
            cancelOperation(watched.handle, fb_cancel_raise);
        lock.lock();
        if (!done)
            watched.cutAt = Clock::now() + CutAgainIn;
        m_acting = nullptr;
        m_idle.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<CallWatch::Watched*> m_watched;
    const CallWatch::Watched* m_acting = nullptr;
    // When the watchdog wakes next by itself.
    Clock::time_point m_wakeAt = Clock::time_point::max();
    bool m_ending = false;
    bool m_stop = false;
    std::thread m_thread;
};

std::unique_ptr<CallWatch::Watched> watched(CallWatch::Kind kind, isc_db_handle handle,
                                            int serverPort) {
    auto watched = std::make_unique<CallWatch::Watched>();
    watched->kind = kind;
    watched->handle = handle;
    watched->serverPort = serverPort;
    watched->cancellation = Cancellation::current();
    return watched;
}

} // namespace

CallWatch::CallWatch(const QSqlDatabase& database, int serverPort, Kind kind)
    : CallWatch(watched(kind, handleOf(database), serverPort)) {}

std::unique_ptr<CallWatch> CallWatch::attaching(const QString& databaseString) {
    auto attach = watched(Kind::Call, 0, serverPortOf(databaseString));
    if (attach->serverPort) {
        attach->thread = gettid();
        for (const auto& [socket, link] : openSockets())
            attach->socketsBefore.insert(link);
    }
    return std::unique_ptr<CallWatch>(new CallWatch(std::move(attach)));
}

CallWatch::CallWatch(std::unique_ptr<Watched> watched)
    : m_watched(std::move(watched)) {
    Watchdog::instance().add(m_watched.get());
}

CallWatch::~CallWatch() {
    Watchdog::instance().remove(m_watched.get());
    // A cancel that reached the server as the call was ending stays pending there and fails the
    // connection's next call ("operation was cancelled"); with a server it may even leave that
    // call without an answer. Turning cancels off and on again drops it.
    if (m_watched->cancelled && !m_watched->cutOff) {
        cancelOperation(m_watched->handle, fb_cancel_disable);
        cancelOperation(m_watched->handle, fb_cancel_enable);
    }
}

CallWatch::Kind CallWatch::kind() const {
    return m_watched->kind;
}

bool CallWatch::cancelled() const {
    return m_watched->cancelled;
}

bool CallWatch::cutOff() const {
    return m_watched->cutOff;
}

std::chrono::milliseconds CallWatch::lockLimit() {
    return std::chrono::milliseconds(lockLimitMs.load());
}

void CallWatch::setLockLimit(std::chrono::milliseconds limit) {
    lockLimitMs.store(limit.count());
}

std::chrono::milliseconds CallWatch::answerLimit() {
    return std::chrono::milliseconds(answerLimitMs.load());
}

void CallWatch::setAnswerLimit(std::chrono::milliseconds limit) {
    answerLimitMs.store(limit.count());
}

void CallWatch::endSoon() {
    Watchdog::instance().stopSoon(nullptr);
}

void CallWatch::stopSoon(const Cancellation* cancellation) {
    Watchdog::instance().stopSoon(cancellation);
}
