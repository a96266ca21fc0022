/*
 * Routes SIGTERM, SIGINT and SIGHUP to a thread of their own instead of a handler. blockSignals
 * masks them, and quitOnSignals opens a signalfd for the same set and an eventfd. Both go to a
 * SignalWaiter owned by the application object, whose thread polls them. On a signal the thread
 * starts Ending and queues QCoreApplication::exit(0) to the user-interface thread. When the
 * application object is destroyed, the waiter's destructor wakes the thread through the eventfd,
 * joins it and closes both descriptors.
 */
#include "app/QuitOnSignals.h"

#include "db/Ending.h"

#include <QCoreApplication>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <thread>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace QuitOnSignals {
namespace {

sigset_t quitSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

// Waits for the signals (read from a signalfd) on a thread of its own, until the application
// goes and says so through an eventfd.
class SignalWaiter : public QObject {
public:
    SignalWaiter(int signalFd, int stopFd, QObject* parent)
        : QObject(parent)
        , m_signals(signalFd)
        , m_stop(stopFd)
        , m_thread([this] { wait(); }) {}

    ~SignalWaiter() override {
        const std::uint64_t stop = 1;
        if (write(m_stop, &stop, sizeof stop) != sizeof stop)
            qWarning("The thread that waits for signals could not be stopped.");
        m_thread.join();
        close(m_stop);
        close(m_signals);
    }

private:
    void wait() {
        pollfd waits[] = {{m_signals, POLLIN, 0}, {m_stop, POLLIN, 0}};
        for (;;) {
            if (poll(waits, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // The stop request is checked first, so it wins over signals pending at the same time.
            if (waits[1].revents)
                return;
            signalfd_siginfo info;
            // The signalfd is non-blocking, so this drains every pending signal, and a burst of
            // them ends the work once per wake.
            while (read(m_signals, &info, sizeof info) == sizeof info) {
            }
            Ending::begin();
            // Run by the user-interface thread when it handles its events next.
            QMetaObject::invokeMethod(
                this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
    }

    const int m_signals;
    const int m_stop;
    std::thread m_thread;
};

} // namespace

void blockSignals() {
    const sigset_t set = quitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void quitOnSignals() {
    const sigset_t set = quitSignals();
    const int signalFd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    const int stopFd = eventfd(0, EFD_CLOEXEC);
    if (signalFd < 0 || stopFd < 0) {
        qWarning("No signalfd: SIGTERM, SIGINT and SIGHUP will not end the program.");
        close(signalFd);
        close(stopFd);
        return;
    }
    new SignalWaiter(signalFd, stopFd, QCoreApplication::instance());
}

void closeWindows(QWidget& window) {
    // Returns when no signal arrived, so an ordinary exit closes nothing here.
    if (!Ending::underway())
        return;
    Ending::closeUp();
    window.close();
}

} // namespace QuitOnSignals
