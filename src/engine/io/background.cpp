/*
 * Runs queued jobs one after another on a worker thread and hands the results to the thread that
 * asks for them. A job waits in `queued_`, runs there with the lock released, moves to `finished_`
 * and is collected by reportFinished, which calls its `done` without the lock, so that `done` can
 * queue more work. One mutex guards both queues and the closing flag. The worker and a waiting
 * caller share one condition variable, hence notify_all.
 */
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine {

namespace {

struct Job {
    std::function<void()> work;
    std::function<void(const std::string&)> done;
    std::string error;
};

/// Runs jobs in order on one thread, which starts with the first job and finishes its queue before it ends.
class Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void add(Job job) {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { work(); });
        }
        changed_.notify_all();
    }

    // Without `waitForAll` it returns at once with what has finished so far. A running job is
    // still in `queued_`, so an empty queue means that none is running either.
    std::deque<Job> takeFinished(bool waitForAll) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !waitForAll || queued_.empty(); });
        return std::exchange(finished_, {});
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return closing_ || !queued_.empty(); });
            if (queued_.empty()) {
                return;
            }
            // The reference stays good without the lock: push_back on a deque leaves its elements
            // in place, and nothing but this loop removes from `queued_`.
            Job& job = queued_.front();
            lock.unlock();
            try {
                job.work();
            } catch (const std::exception& error) {
                job.error = error.what();
            }
            lock.lock();
            finished_.push_back(std::move(job));
            queued_.pop_front();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    /// The running job stays at the front until it is finished.
    std::deque<Job> queued_;
    std::deque<Job> finished_;
    std::thread thread_;
    bool closing_ = false;
};

Worker worker;
bool inStep = false;

bool reportFinished(bool waitForAll) {
    const std::deque<Job> jobs = worker.takeFinished(waitForAll);
    for (const Job& job : jobs) {
        if (job.done) {
            guarded("Error after a background job", [&] { job.done(job.error); });
        } else if (!job.error.empty()) {
            logError("A background job failed: {}", job.error);
        }
    }
    return !jobs.empty();
}

// In step, this holds the frame until the queue is empty; otherwise it reports what is ready.
const PhaseHook kReport(Phase::Input, [] { reportFinished(inStep); });

}  // namespace

void runInBackground(std::function<void()> job, std::function<void(const std::string& error)> done) {
    worker.add({.work = std::move(job), .done = std::move(done)});
}

void finishBackgroundJobs() {
    // A job's `done` may queue another.
    while (reportFinished(true)) {
    }
}

void setBackgroundInStep(bool wanted) {
    inStep = wanted;
}

}  // namespace gorvanth::engine
