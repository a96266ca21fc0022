/*
 * Runs queued work on one thread with one Db, one piece at a time. start appends to a deque under
 * the shared mutex and wakes the thread. serve takes the front item, marks it running, runs it in
 * a transaction under the job's cancellation scope, then stores the outcome and calls whenDone.
 * The Queue is shared through a shared_ptr between the object and its thread. The destructor
 * cancels, sets closing and joins, and serve returns only when closing is set and the deque is
 * empty.
 */
#include "db/WorkerConnection.h"

#include "db/CallWatch.h"
#include "db/Db.h"
#include "db/Ending.h"

#include <condition_variable>
#include <deque>
#include <mutex>

struct WorkerConnection::Queue {
    struct Work {
        std::shared_ptr<Job> job;
        std::function<void(Db&)> run;
        std::function<void()> whenDone;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Work> waiting;
    // The job whose work the thread runs now, or null between jobs. cancel reads it under the
    // mutex to reach the statement under way.
    std::shared_ptr<Job> running;
    bool closing = false;
    // Opens the connection; by default with the program's connection settings.
    std::function<void(Db&)> open = [](Db& db) { db.open(); };
};

namespace {

// Runs the work; returns what stopped it.
std::exception_ptr run(Db& db, const std::function<void(Db&)>& open,
                       const std::function<void(Db&)>& work) {
    try {
        Ending::checkpoint();
        if (!db.isOpen())
            open(db);
        // If work throws, commit is never called and the exception is returned rather than
        // propagated, so the thread goes on to the next job.
        Transaction transaction(db);
        work(db);
        transaction.commit();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

} // namespace

WorkerConnection::WorkerConnection()
    : m_queue(std::make_shared<Queue>())
    , m_thread([queue = m_queue] { serve(*queue); }) {}

WorkerConnection::~WorkerConnection() {
    cancel();
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->closing = true;
        m_queue->wake.notify_one();
    }
    m_thread.join();
}

void WorkerConnection::cancel() {
    std::lock_guard lock(m_queue->mutex);
    for (const Queue::Work& work : m_queue->waiting)
        work.job->m_cancellation.cancel();
    if (!m_queue->running)
        return;
    Cancellation& running = m_queue->running->m_cancellation;
    // The statement under way is cancelled, and a server that does not answer cut off.
    if (running.cancel())
        CallWatch::stopSoon(&running);
}

void WorkerConnection::Job::rethrow() const {
    if (m_failure)
        std::rethrow_exception(m_failure);
}

std::shared_ptr<WorkerConnection::Job> WorkerConnection::start(std::function<void(Db&)> work,
                                                               std::function<void()> whenDone) {
    auto job = std::make_shared<Job>();
    std::lock_guard lock(m_queue->mutex);
    m_queue->waiting.push_back({job, std::move(work), std::move(whenDone)});
    m_queue->wake.notify_one();
    return job;
}

void WorkerConnection::connectTo(const Db& like) {
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->open = like.sameDatabase();
    }
    // The empty job makes the thread open the connection now, because run opens it before any
    // work. A failure is stored in that job, whose handle is dropped here.
    start([](Db&) {});
}

void WorkerConnection::serve(Queue& queue) {
    Db db;
    for (;;) {
        Queue::Work work;
        std::function<void(Db&)> open;
        {
            std::unique_lock lock(queue.mutex);
            queue.running.reset();
            queue.wake.wait(lock, [&] { return queue.closing || !queue.waiting.empty(); });
            if (queue.waiting.empty())
                return;
            work = std::move(queue.waiting.front());
            queue.waiting.pop_front();
            queue.running = work.job;
            // open is copied under the lock so that connectTo can replace it while work runs; the
            // new opener applies from the next job on.
            open = queue.open;
        }
        {
            const Cancellation::Scope scope(work.job->m_cancellation);
            work.job->m_failure = run(db, open, work.run);
        }
        // m_done is an atomic stored after m_failure, so a thread that sees isDone() true also
        // sees the failure.
        work.job->m_done = true;
        if (work.whenDone)
            work.whenDone();
    }
}
