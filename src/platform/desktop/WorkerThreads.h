#pragma once
// Threads for blocking work (an HTTP request) that an SDK stand-in starts from the main thread.
// Each job sees a cancel flag that is set when the owner goes; the owner's destructor waits for
// every thread, so no job outlives what it was started for.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

class WorkerThreads {
public:
    WorkerThreads() = default;
    // Sets the cancel flag and waits for every job.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Main thread only. Joins the jobs that have finished, then starts `job` on a thread of its
    // own. A job that posts to the main thread checks the flag first.
    void Start(std::function<void(const std::atomic<bool>& cancel)> job);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinished();

    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<Worker> workers_;
};

}  // namespace platform
