#pragma once

#include <QSqlDatabase>

#include <chrono>

// A write that waits on a lock another desk holds (a row it changed and has not committed yet)
// would hold the screen for as long as that desk takes. While a LockWatch lives, the statement
// running on its connection is cancelled once it has run longer than the lock-wait limit; it then
// fails with the engine's "operation was cancelled", which Db reports as LockTimeout.
//
// One watch at a time: every statement runs on the user-interface thread.
class LockWatch {
public:
    explicit LockWatch(const QSqlDatabase& database);
    ~LockWatch();
    LockWatch(const LockWatch&) = delete;
    LockWatch& operator=(const LockWatch&) = delete;

    // Whether the statement was cancelled for running too long.
    bool expired() const;

    // How long a write may wait; a few seconds unless changed (tests shorten it).
    static std::chrono::milliseconds limit();
    static void setLimit(std::chrono::milliseconds limit);
};
