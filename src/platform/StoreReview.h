#pragma once
// The store's in-app review flow: a request that answers with the review information or an
// error, then a launch with that information that answers when the flow is over (done or an
// error). The store may end the flow without showing anything; a sheet that does show takes the
// app's focus. Answers arrive on the main thread in a later frame. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// What a request hands on to the launch.
struct ReviewInfo {
    uint64_t id = 0;
};

class StoreReview {
public:
    // Exactly one of the two is set.
    struct RequestResult {
        std::optional<ReviewInfo> info;
        std::optional<std::string> error;
    };
    using RequestDone = std::function<void(const RequestResult&)>;
    // No value when the flow is over, else what went wrong.
    using LaunchDone = std::function<void(const std::optional<std::string>& error)>;

    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;

    // The installed service; until one is installed (or after Set(nullptr)), a NullStoreReview.
    static StoreReview& Get();
    static void Set(std::unique_ptr<StoreReview> service);
};

}  // namespace platform
