#pragma once
// The thread an SDK stand-in calls back from, as a real SDK calls from its own threads. The main
// thread hands it a batch and waits until the batch has run, so the frame in which a callback's
// posted work runs is the same on every run.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Runs the calls in order on the thread; returns once they have all run.
    void RunAndWait(std::vector<std::function<void()>> calls);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::function<void()>> batch_;
    bool busy_ = false, stop_ = false;
    std::thread thread_;
};

}  // namespace platform
