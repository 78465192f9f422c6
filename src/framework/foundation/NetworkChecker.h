#pragma once
// Tests real internet access with an HTTP HEAD request: true exactly when the server answers
// 200. One request at a time: a check asked for while one is under way gets that one's result.
//
//   StartRoutine(checker.InternetConnectionCheck([](bool online) { ... }));
//
// The answer reaches the receivers even when the routine that sent the request is stopped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/Http.h"

namespace Quillomar {

class NetworkChecker {
public:
    NetworkChecker() = default;
    explicit NetworkChecker(std::string url) : _url(std::move(url)) {}

    NetworkChecker& SetUrl(std::string url);
    NetworkChecker& SetTimeout(int32_t seconds);

    bool isChecking() const { return check_->_isChecking; }
    // Ends when the result is in; a second caller's routine ends at once and its `syncResult`
    // is called with the running check's result.
    engine::Routine InternetConnectionCheck(std::function<void(bool)> syncResult);

private:
    // What the request's answer reaches; the checker and its running routine hold it.
    struct Check {
        bool _isChecking = false;
        engine::Event<bool> onSyncResult;
        void Finish(bool online);
    };

    static std::function<void(platform::HttpHeadResult)> AnswerTo(
        const std::shared_ptr<Check>& check);
    static engine::Routine AwaitAnswer(std::shared_ptr<Check> check);

    int32_t _timeout = 5;
    std::string _url;
    std::shared_ptr<Check> check_ = std::make_shared<Check>();
};

}  // namespace Quillomar
