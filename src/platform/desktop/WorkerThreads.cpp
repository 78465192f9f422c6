/*
 * Runs each job on its own thread. The finished flag tells a later Start which threads it can join
 * without waiting.
 */
#include "WorkerThreads.h"

namespace platform {

WorkerThreads::~WorkerThreads() {
    // Set before the first join, or a job that polls the flag would keep it waiting.
    cancel_->store(true);
    for (auto& w : workers_) w.thread.join();
}

void WorkerThreads::JoinFinished() {
    std::erase_if(workers_, [](Worker& w) {
        if (!w.finished->load()) return false;
        w.thread.join();
        return true;
    });
}

void WorkerThreads::Start(std::function<void(const std::atomic<bool>& cancel)> job) {
    JoinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([job = std::move(job), cancel = cancel_, finished] {
        job(*cancel);
        finished->store(true);
    });
    workers_.push_back({std::move(thread), finished});
}

}  // namespace platform
