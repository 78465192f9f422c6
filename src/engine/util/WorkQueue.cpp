/*
 * Runs posted jobs on one thread, with the deque and the busy flag shared under a mutex that is
 * released while a job runs.
 */
#include "WorkQueue.h"

namespace engine {

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WorkQueue::Post(std::function<void()> job, bool soon) {
    if constexpr (!DENTIST_THREADS) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (soon)
            jobs_.push_front(std::move(job));
        else
            jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_all();
}

void WorkQueue::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return stop_ || (jobs_.empty() && !busy_); });
}

void WorkQueue::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set in the same locked step as the pop, or Drain could see an empty queue before the
            // popped job has run.
            busy_ = true;
        }
        job();
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace engine
