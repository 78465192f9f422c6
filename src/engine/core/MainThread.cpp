#include "MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueue() {
    std::vector<std::function<void()>> taken;
    std::lock_guard lock(queueMutex);
    taken.swap(queue);
    return taken;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

size_t MainThread::Drain() {
    // Run outside the lock, so the work may post more.
    auto work = TakeQueue();
    for (auto& fn : work) fn();
    return work.size();
}

void MainThread::Clear() {
    TakeQueue();
}

}  // namespace engine
