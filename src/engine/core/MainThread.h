#pragma once
// Hands work from other threads to the main thread, which runs it once a frame.
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs what was queued, in post order; work posted meanwhile waits for the next call.
    // Returns how many ran.
    static size_t Drain();
    // Drops what is queued without running it.
    static void Clear();
};

}  // namespace engine
