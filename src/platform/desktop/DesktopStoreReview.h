#pragma once
// The store's review flow on a desktop, as the device profile's "storeReview" plays it:
// "completes" ends the flow without showing anything (the store declined), "fails" answers the
// request with an error, and "sheet" shows a review sheet above the whole game until a star or
// "Not now" is tapped. The sheet takes the app's focus while it shows, as the real one does.
// Answers come in a later frame, on the main thread.
#include <optional>
#include <string>

#include "FrameTicker.h"
#include "engine/render/Rect.h"
#include "engine/ui/ScreenLayer.h"
#include "platform/StoreReview.h"

namespace platform {

class DesktopStoreReview : public StoreReview {
public:
    DesktopStoreReview();

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

    // The sheet on screen, in screen pixels, for tests and automation.
    bool sheetShowing() const { return layer_.up(); }
    std::optional<engine::Rect> notNowButton() const;

private:
    bool Tick();
    void Dismiss(const std::string& how);

    uint64_t nextId_ = 1;
    LaunchDone onDismissed_;
    engine::ScreenLayer layer_;
    FrameTicker ticker_;
};

}  // namespace platform
