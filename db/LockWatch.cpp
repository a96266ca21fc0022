#include "db/LockWatch.h"

#include <QLibrary>
#include <QSqlDriver>
#include <QVariant>

#include <ibase.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<std::chrono::milliseconds::rep> limitMs{5000};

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
CancelOperation cancelOperation() {
    static const auto function = reinterpret_cast<CancelOperation>(
        QLibrary::resolve(QStringLiteral("fbclient"), 2, "fb_cancel_operation"));
    return function;
}

// One thread for the program that waits for the deadline of the statement being watched and
// cancels it when the deadline passes first.
class Watchdog {
public:
    static Watchdog& instance() {
        static Watchdog watchdog;
        return watchdog;
    }

    void arm(isc_db_handle handle) {
        std::lock_guard lock(m_mutex);
        m_handle = handle;
        m_deadline = Clock::now() + LockWatch::limit();
        m_armed = true;
        m_expired = false;
        m_wake.notify_one();
    }

    // Returns whether the statement was cancelled. Waits for a cancel under way, so that it
    // cannot reach the next statement.
    bool disarm() {
        std::lock_guard lock(m_mutex);
        m_armed = false;
        return m_expired;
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

    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed &&
                Clock::now() >= m_deadline) {
                m_armed = false;
                m_expired = true;
                ISC_STATUS_ARRAY status;
                isc_db_handle handle = m_handle;
                if (const CancelOperation cancel = cancelOperation())
                    cancel(status, &handle, fb_cancel_raise);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    isc_db_handle m_handle = 0;
    Clock::time_point m_deadline;
    bool m_armed = false;
    bool m_expired = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

LockWatch::LockWatch(const QSqlDatabase& database) {
    if (const isc_db_handle handle = handleOf(database))
        Watchdog::instance().arm(handle);
}

LockWatch::~LockWatch() {
    Watchdog::instance().disarm();
}

bool LockWatch::expired() const {
    return Watchdog::instance().disarm();
}

std::chrono::milliseconds LockWatch::limit() {
    return std::chrono::milliseconds(limitMs.load());
}

void LockWatch::setLimit(std::chrono::milliseconds limit) {
    limitMs.store(limit.count());
}
