/*
 * Plays the review flow in two steps: a request yields a ReviewInfo or an error, and a launch
 * either answers at once through a posted callback or raises the sheet. While the sheet is up, the
 * ticker polls for taps every frame, and Dismiss lowers it, returns the focus and calls the stored
 * callback.
 */
#include "DesktopStoreReview.h"

#include "SdkPainter.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/util/Log.h"
#include "platform/Device.h"

namespace platform {

namespace {

// Computed afresh for each draw and each tap, so the drawn buttons and the tested ones still match
// after the screen size changes.
ReviewSheetLayout CurrentLayout() {
    return ReviewSheetLayout::For(
        {float(engine::Screen::width()), float(engine::Screen::height())});
}

const std::string& Mode() {
    return Device::Get().facts().storeReview;
}

}  // namespace

DesktopStoreReview::DesktopStoreReview()
    : layer_([] { SdkPainter::DrawReviewSheet(CurrentLayout()); },
             [](engine::Vector2) { return true; }),
      ticker_([this] { return Tick(); }) {}

void DesktopStoreReview::RequestReviewFlow(RequestDone done) {
    engine::Log::Info("[StoreReview] review flow requested ({0})", Mode());
    RequestResult result;
    if (Mode() == "fails")
        result.error = "Review service unavailable: the store app is missing or out of date.";
    else
        result.info = ReviewInfo{nextId_++};
    engine::MainThread::Post([done = std::move(done), result] { done(result); });
}

void DesktopStoreReview::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
    // A second launch while the sheet is up is answered here too; going on would overwrite
    // onDismissed_ and the first caller would never hear back.
    if (Mode() != "sheet" || sheetShowing()) {
        engine::Log::Info("[StoreReview] the store shows nothing this time");
        engine::MainThread::Post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    engine::Log::Info("[StoreReview] review sheet shown");
    onDismissed_ = std::move(done);
    layer_.SetUp(true);
    engine::Engine::Get().SendApplicationFocus(false);
    ticker_.Wake();
}

std::optional<engine::Rect> DesktopStoreReview::notNowButton() const {
    if (!sheetShowing()) return std::nullopt;
    return CurrentLayout().notNow;
}

bool DesktopStoreReview::Tick() {
    auto tap = layer_.TakeTap();
    if (!tap) return layer_.up();
    ReviewSheetLayout layout = CurrentLayout();
    // Press and release must both fall inside the button, so sliding off it cancels the tap.
    auto on = [&](const engine::Rect& r) { return r.Contains(tap->down) && r.Contains(tap->up); };
    if (on(layout.notNow)) Dismiss("not now");
    for (int i = 0; i < 5 && sheetShowing(); ++i)
        if (on(layout.stars[i])) Dismiss(std::to_string(i + 1) + " of 5 stars");
    return layer_.up();
}

void DesktopStoreReview::Dismiss(const std::string& how) {
    engine::Log::Info("[StoreReview] review sheet answered: {0}", how);
    layer_.SetUp(false);
    engine::Engine::Get().SendApplicationFocus(true);
    // Moved out and cleared before the call, because the callback may launch another sheet, whose
    // own callback must not be wiped afterwards.
    auto done = std::move(onDismissed_);
    onDismissed_ = nullptr;
    if (done) done(std::nullopt);
}

}  // namespace platform
