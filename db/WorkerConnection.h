#pragma once

#include "db/Cancellation.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class Db;

// A connection of its own on a thread of its own, for work that must not hold up the windows: a
// report's build reads there while the windows go on. The work given to it runs there one piece
// after the other, each in a transaction of its own, and may be cancelled at once from any thread.
// The connection is opened on its thread when work first needs it (or ahead of it), with the
// program's connection settings unless it was told another connection's database, and closed
// there when the object goes.
class WorkerConnection {
public:
    WorkerConnection();
    // Cancels the work under way and waits for it to end; the connection closes on its thread.
    ~WorkerConnection();
    WorkerConnection(const WorkerConnection&) = delete;
    WorkerConnection& operator=(const WorkerConnection&) = delete;

    // A piece of work given to the connection.
    class Job {
    public:
        bool isDone() const { return m_done; }
        // Once done: rethrows what stopped the work (ActionAbandoned when it was cancelled).
        void rethrow() const;

    private:
        friend class WorkerConnection;
        Cancellation m_cancellation;
        std::exception_ptr m_failure;
        std::atomic_bool m_done{false};
    };

    // Runs the work on the connection's thread after the work given before; `whenDone` is called
    // there once it has ended, however it ended.
    std::shared_ptr<Job> start(std::function<void(Db&)> work, std::function<void()> whenDone = {});
    // Opens the connection to the database `like` is open on, ahead of the work that needs it
    // (a failure is left for that work), and whenever the work finds it closed.
    void connectTo(const Db& like);
    // Stops the work under way and the work waiting, at once: from any thread
    // (db/Cancellation.h). The work given afterwards runs.
    void cancel();

private:
    struct Queue;
    static void serve(Queue& queue);

    std::shared_ptr<Queue> m_queue;
    std::thread m_thread;
};
