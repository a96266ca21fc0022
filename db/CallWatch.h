#pragma once

#include <QSqlDatabase>

#include <chrono>
#include <memory>

class Cancellation;
class QString;

// A call into the Firebird client holds its thread until the server answers: a write that waits
// on a lock another desk holds, for as long as that desk takes; a server that does not answer at
// all (its process stopped, the network stalled), until TCP gives up minutes later. While a
// CallWatch lives, the call running on its connection is watched from a thread of its own:
//
// - a write (Kind::Write) that has run longer than the lock-wait limit is cancelled
//   (fb_cancel_operation); it then fails with the engine's "operation was cancelled". A cancel
//   that reaches the server only as the call ends is cleared once the call has returned, so that
//   it cannot fail (or stall) the connection's next call;
// - a read (Kind::Read) is cancelled the same way once it has run close to the answer limit;
// - a call on a server that still has not answered at the answer limit (nor the cancel) is cut
//   off: the client library closes the connection (fb_cancel_abort), and the call fails at once
//   with a network error. The server rolls back what the connection had not committed. While
//   the connection is being opened there is no handle to abort yet; the socket the attach opened
//   is shut down instead, and no other (see cutAttach in CallWatch.cpp).
//
// A connection of the embedded engine is never cut off: there is no server that could stop
// answering. Every call of one connection runs on one thread, one at a time; watches of
// connections on other threads run side by side. A call made while a cancellation holds its
// thread (db/Cancellation.h) is watched as the cancellation's.
class CallWatch {
public:
    enum class Kind {
        // Opening, closing, beginning and ending transactions: cut off only.
        Call,
        // A statement that reads: cancelled shortly before it would be cut off.
        Read,
        // A statement that may wait on another desk's lock: cancelled at the lock-wait limit.
        Write,
    };

    // Watches a call on an open connection to a server on `serverPort` (0: the embedded engine).
    CallWatch(const QSqlDatabase& database, int serverPort, Kind kind);
    // Watches the attach to a database string (`database` not open yet).
    static std::unique_ptr<CallWatch> attaching(const QString& databaseString);
    // Waits for a cancel or cut-off under way, so that it cannot reach the connection's next call.
    ~CallWatch();
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;

    Kind kind() const;
    // Whether the call was cancelled for running too long.
    bool cancelled() const;
    // Whether the connection was cut off because the server did not answer.
    bool cutOff() const;

    // How long a write may wait for a lock; a few seconds unless changed (tests shorten it).
    static std::chrono::milliseconds lockLimit();
    static void setLockLimit(std::chrono::milliseconds limit);
    // How long any call may go without an answer before its connection is cut off.
    static std::chrono::milliseconds answerLimit();
    static void setAnswerLimit(std::chrono::milliseconds limit);

    // The program ends (db/Ending.h): the statements running now are cancelled, and every call,
    // running now or made from now on, has a moment only to answer before it is cut off.
    static void endSoon();
    // The same for the calls of a cancellation's work only.
    static void stopSoon(const Cancellation* cancellation);

    struct Watched;

private:
    explicit CallWatch(std::unique_ptr<Watched> watched);
    std::unique_ptr<Watched> m_watched;
};
