#pragma once
// How the SDK stand-ins' screens look (the sandbox's test ads, the consent form): their layout in
// screen pixels, shared by drawing and by hit-testing taps, and the drawing through Graphics.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"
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

// What the consent form says, in the app's language as the real SDK would.
struct ConsentFormTexts {
    std::string title, body, allow, decline;

    // From the packaged table (config/ads/consent_form.json) by text-table language name
    // ("Spanish"); English for a language it lacks.
    static const ConsentFormTexts& For(std::string_view language);
};

// One text of an SDK screen: the box it must fit and its style, shrunk so that it does.
struct PaintedText {
    std::string text;
    engine::Rect box;
    engine::TextStyle style;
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
    static void DrawConsentForm(const ConsentFormLayout& layout, const ConsentFormTexts& texts);
    // The form's texts as DrawConsentForm draws them.
    static std::vector<PaintedText> ConsentFormTextsIn(const ConsentFormLayout& layout,
                                                       const ConsentFormTexts& texts);
    static void DrawReviewSheet(const ReviewSheetLayout& layout);
};

}  // namespace platform
