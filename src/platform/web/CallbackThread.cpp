// The SDK stand-ins' callback thread on a page without threads: the calls run right here, in
// order, which is what the main thread would wait for anyway.
#include "CallbackThread.h"

namespace platform {

CallbackThread::CallbackThread() = default;

CallbackThread::~CallbackThread() = default;

void CallbackThread::RunAndWait(std::vector<std::function<void()>> calls) {
    for (auto& call : calls) call();
}

}  // namespace platform
