#pragma once
// One worker thread running the jobs posted to it, in order (or a job first, when it is wanted
// soon). Jobs must not touch the main thread's state. Destroying the queue lets the running job
// see `stopping()`, drops the jobs not begun and joins the thread. A build without threads
// (DENTIST_THREADS=0, a browser page that is not cross-origin isolated) runs each job as it is
// posted, on the caller's thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class WorkQueue {
public:
    WorkQueue() = default;
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void Post(std::function<void()> job, bool soon = false);
    // Waits until every job posted so far has run.
    void Drain();
    // Set once the queue is going away: a long job may stop early.
    const std::atomic<bool>& stopping() const { return stop_; }

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    bool busy_ = false;  // a job is running
    std::deque<std::function<void()>> jobs_;
    std::thread worker_;  // started with the first job
    std::atomic<bool> stop_{false};
};

}  // namespace engine
