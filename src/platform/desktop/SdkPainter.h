#pragma once
// How the SDK stand-ins' screens look (the sandbox's test ads, the consent form): their layout in
// screen pixels, shared by drawing and by hit-testing taps, and the drawing through Graphics.
#include <string>

#include "engine/render/Rect.h"

namespace platform {

struct FullScreenAdLayout {
    engine::Rect screen, card, close, badge;

    // For a game view of `size` pixels.
    static FullScreenAdLayout For(engine::Vector2 size);
};

struct FullScreenAdLook {
    std::string title;      // "Rewarded test ad"
    std::string countdown;  // the big number, empty once it has ended
    std::string caption;    // under the title: what the countdown means
    bool closeButton = false;
};

struct ConsentFormLayout {
    engine::Rect screen, card, allow, decline;

    static ConsentFormLayout For(engine::Vector2 size);
};

// The store's review sheet: five stars and a "Not now" button on a card at the bottom.
struct ReviewSheetLayout {
    engine::Rect screen, card, notNow;
    engine::Rect stars[5];

    static ReviewSheetLayout For(engine::Vector2 size);
};

class SdkPainter {
public:
    static void DrawBanner(const engine::Rect& where, const std::string& label);
    // An enlarged collapsible banner over a dimmed screen, with its collapse control.
    static void DrawExpandedBanner(const engine::Rect& where, const engine::Rect& control,
                                   const std::string& label);
    static void DrawFullScreen(const FullScreenAdLayout& layout, const FullScreenAdLook& look);
    static void DrawConsentForm(const ConsentFormLayout& layout);
    static void DrawReviewSheet(const ReviewSheetLayout& layout);

    static constexpr const char* kAllowLabel = "Allow non-personalised ads";
    static constexpr const char* kDeclineLabel = "Don't allow ads";
};

}  // namespace platform
