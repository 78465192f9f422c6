#include "RateNativo.h"

#include <memory>
#include <optional>

#include "engine/util/Log.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/StoreReview.h"

namespace Quillomar {

using engine::Log;

void RateNativo::Rate() {
    if (!_androidRateRequested) StartRoutine(InitAndroidRateFlowRequestOperation());
}

std::string RateNativo::StorePage() {
    const std::string& id = platform::Device::Get().facts().appId;
    return id.empty() ? std::string() : googlePlayStoreUrl + id;
}

void RateNativo::OpenStorePage() {
    std::string page = StorePage();
    if (!page.empty()) platform::Links::Get().Open(page);
}

engine::Routine RateNativo::InitAndroidRateFlowRequestOperation() {
    _androidRateRequested = true;
    abrirUrl = true;
    // Shared with the callbacks, which may answer after this routine has been stopped. Polled
    // each frame: under the sanitizers, Until with a capturing lambda read freed memory once the
    // routine ended.
    auto request = std::make_shared<std::optional<platform::StoreReview::RequestResult>>();
    platform::StoreReview::Get().RequestReviewFlow(
        [request](const platform::StoreReview::RequestResult& r) { *request = r; });
    while (!request->has_value()) co_await engine::NextFrame();
    if (!(*request)->info) {
        Log::Warning("[RateNativo] review request failed: " + (*request)->error.value_or(""));
        OpenStorePage();
        co_return;
    }
    platform::ReviewInfo info = *(*request)->info;
    co_await engine::NextFrame();
    auto launch = std::make_shared<std::optional<std::optional<std::string>>>();
    platform::StoreReview::Get().LaunchReviewFlow(
        info, [launch](const std::optional<std::string>& error) { *launch = error; });
    while (!launch->has_value()) co_await engine::NextFrame();
    if (**launch) {
        Log::Warning("[RateNativo] review flow failed: " + ***launch);
        OpenStorePage();
        co_return;
    }
    co_await engine::Seconds(0.25);
    // The focus never left: no sheet was shown.
    if (abrirUrl) OpenStorePage();
    _androidRateRequested = false;
}

void RateNativo::OnApplicationFocus(bool focused) {
    if (!focused) abrirUrl = false;
}

}  // namespace Quillomar
