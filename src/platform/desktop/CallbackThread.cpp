#include "CallbackThread.h"

namespace platform {

CallbackThread::CallbackThread() = default;

CallbackThread::~CallbackThread() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CallbackThread::RunAndWait(std::vector<std::function<void()>> calls) {
    if (calls.empty()) return;
    // Started with the first calls: most runs never make any.
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    std::unique_lock lock(mutex_);
    batch_ = std::move(calls);
    busy_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !busy_; });
}

void CallbackThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return busy_ || stop_; });
        if (stop_) return;
        auto calls = std::move(batch_);
        batch_.clear();
        lock.unlock();
        for (auto& call : calls) call();
        calls.clear();  // what the calls captured goes while the main thread still waits
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
