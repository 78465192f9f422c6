#include "NetworkChecker.h"

#include <memory>
#include <utility>

#include "platform/Http.h"

namespace Quillomar {

NetworkChecker& NetworkChecker::SetUrl(std::string url) {
    _url = std::move(url);
    return *this;
}

NetworkChecker& NetworkChecker::SetTimeout(int32_t seconds) {
    _timeout = seconds;
    return *this;
}

void NetworkChecker::Check::Finish(bool online) {
    _isChecking = false;
    // Taken out first: a receiver may start the next check.
    engine::Event<bool> receivers = std::exchange(onSyncResult, {});
    receivers.Invoke(online);
}

// Held weakly: the answer passes through another thread, and only the main thread may let the
// check go.
std::function<void(platform::HttpHeadResult)> NetworkChecker::AnswerTo(
    const std::shared_ptr<Check>& check) {
    return [answerTo = std::weak_ptr<Check>(check)](platform::HttpHeadResult result) {
        // A time-out, a failed connection and an error status are all no internet.
        if (auto live = answerTo.lock()) live->Finish(result.connected && result.status == 200);
    };
}

engine::Routine NetworkChecker::AwaitAnswer(std::shared_ptr<Check> check) {
    // A named wait: GCC 12 destroys an owning temporary of a co_await expression twice when the
    // routine is stopped during that wait.
    auto answered = engine::Until([check] { return !check->_isChecking; });
    co_await answered;
}

// The steps before the wait run at once, as a routine's do when it starts.
engine::Routine NetworkChecker::InternetConnectionCheck(std::function<void(bool)> syncResult) {
    check_->onSyncResult.Add(std::move(syncResult));
    if (check_->_isChecking) return {};
    check_->_isChecking = true;
    platform::Http::Get().Head(_url, _timeout, AnswerTo(check_));
    return AwaitAnswer(check_);
}

}  // namespace Quillomar
