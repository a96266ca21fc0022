#pragma once

#include <atomic>

// Work under way on one thread that another thread stops: a report's build on a connection of
// its own, which the user's Cancel stops at once. While a Scope of the cancellation lives on a
// thread, cancel() makes the thread's next statement or checkpoint stop the work
// (ActionAbandoned), as the program's end does (db/Ending.h); the calls watched as the
// cancellation's (CallWatch::stopSoon) stop the statement running there.
class Cancellation {
public:
    // From any thread; whether the work was not cancelled before.
    bool cancel() { return !m_cancelled.exchange(true); }
    bool isCancelled() const { return m_cancelled; }

    // Makes the calling thread's work the cancellation's while it lives.
    class Scope {
    public:
        explicit Scope(const Cancellation& cancellation);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Cancellation* m_outer;
    };

    // The cancellation of the calling thread's work, if any.
    static const Cancellation* current();

private:
    std::atomic_bool m_cancelled{false};
};
