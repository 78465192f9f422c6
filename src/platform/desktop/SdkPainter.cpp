#include "SdkPainter.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/util/Log.h"

namespace platform {

namespace {

using engine::Color;
using engine::Graphics;
using engine::HorizontalAlign;
using engine::Rect;
using engine::TextStyle;
using engine::Vector2;
using engine::VerticalAlign;

constexpr Color kInk = Color::Hex(0x1E1B4B);
constexpr Color kPaper = Color::Hex(0xF8FAFC);
constexpr Color kBadge = Color::Hex(0xFACC15);
constexpr Color kAccent = Color::Hex(0x38BDF8);

// The size stops at zero when the inset is more than half the box: 10 wide, inset by 6, gives a
// width of 0 rather than -2.
Rect Inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.f, r.width - 2 * by), std::max(0.f, r.height - 2 * by)};
}

// A filled box with a border of `border` pixels.
void Box(const Rect& r, Color fill, Color edge, float border) {
    Graphics::FillRect({r}, edge);
    Graphics::FillRect({Inset(r, border)}, fill);
}

// At `size`, or smaller where that would run past the box's sides: a narrow screen shrinks it.
void Text(const std::string& text, const Rect& box, float size, Color color,
          HorizontalAlign align = HorizontalAlign::Center) {
    float width = Graphics::MeasureText(text, TextStyle{.size = size, .wrap = false}).x;
    // Scales the size down to leave a tenth of the width free: text 200 wide at size 20, in a box
    // 100 wide, comes down to 20 * 90 / 200 = 9. Only the width counts here; Fitted checks the
    // height too.
    if (width > box.width * 0.9f) size *= box.width * 0.9f / width;
    Graphics::DrawText(text, {box},
                       TextStyle{.size = size,
                                 .color = color,
                                 .hAlign = align,
                                 .vAlign = VerticalAlign::Middle,
                                 .wrap = false});
}

void Badge(const Rect& r) {
    Box(r, kBadge, kInk, std::max(1.f, r.height * 0.06f));
    Text("Test ad", r, r.height * 0.55f, kInk);
}

}  // namespace

FullScreenAdLayout FullScreenAdLayout::For(engine::Vector2 size) {
    float unit = std::min(size.x, size.y) / 100;
    Rect screen{0, 0, size.x, size.y};
    float closeSide = 14 * unit;
    Rect close{size.x - closeSide - 3 * unit, size.y - closeSide - 3 * unit, closeSide, closeSide};
    Rect badge{3 * unit, size.y - 10 * unit, 26 * unit, 7 * unit};
    // The cap matters on wide screens: at 1920x1080 the unit is 10.8, so the card is 150 units or
    // 1620 wide; at 1080x1920 it is the screen less 12 units, 950.4.
    float cardWidth = std::min(size.x - 12 * unit, 150 * unit);
    // The card's top is 22 units below the screen's, clear of the close button, whose lower edge
    // is 17 units below it.
    Rect card{(size.x - cardWidth) / 2, 8 * unit, cardWidth, size.y - 30 * unit};
    return {screen, card, close, badge};
}

void SdkPainter::DrawBanner(const Rect& where, const std::string& label) {
    // The parts scale with the strip's height: at 100 high the badge is 200 by 60, set in by 20,
    // and the label gets what is left from 220 on.
    float h = where.height;
    Box(where, kInk, kAccent, std::max(1.f, h * 0.05f));
    Rect badge{where.x + h * 0.2f, where.y + h * 0.2f, h * 2, h * 0.6f};
    Badge(badge);
    Rect rest{badge.xMax(), where.y, where.xMax() - badge.xMax(), h};
    Text(label, rest, h * 0.42f, kPaper);  // as large as fits beside the badge
}

void SdkPainter::DrawExpandedBanner(const Rect& where, const Rect& control,
                                    const std::string& label) {
    Vector2 view = Graphics::viewSize();
    Graphics::FillRect({{0, 0, view.x, view.y}}, Color(0.05f, 0.04f, 0.15f, 0.45f));
    float unit = std::min(view.x, view.y) / 100;
    Box(where, kInk, kAccent, 0.8f * unit);
    Badge({where.x + 3 * unit, where.yMax() - 10 * unit, 26 * unit, 7 * unit});
    Text(label, {where.x, where.center().y, where.width, where.height * 0.3f}, 7 * unit, kPaper);
    Text("Tap here to visit the advertiser", {where.x, where.y + 3 * unit, where.width, 8 * unit},
         4 * unit, Color::Hex(0xCBD5E1));
    Box(control, kPaper, kAccent, 0.6f * unit);
    // A chevron pointing down: two bars at 45 degrees meeting under the middle.
    float bar = control.width * 0.42f, thick = control.width * 0.1f;
    Vector2 c = control.center();
    for (float side : {-1.f, 1.f}) {
        // For a control 100 wide the bars are 42 long and centred 13.9 either side of the middle.
        // At 45 degrees each reaches 21 * 0.707 = 14.8 sideways, so their inner ends overlap and
        // leave no gap.
        Rect r{c.x + side * bar * 0.33f - bar / 2, c.y - thick / 2, bar, thick};
        Graphics::FillRect({r, {0.5f, 0.5f}, side * 45.f}, kInk);
    }
}

void SdkPainter::DrawFullScreen(const FullScreenAdLayout& l, const FullScreenAdLook& look) {
    float unit = std::min(l.screen.width, l.screen.height) / 100;
    Graphics::FillRect({l.screen}, kInk);
    Box(l.card, kPaper, kAccent, 1.2f * unit);
    Badge(l.badge);
    const Rect& c = l.card;
    Text(look.title, {c.x, c.y + c.height * 0.68f, c.width, c.height * 0.22f}, 9 * unit, kInk);
    Text(look.caption, {c.x, c.y + c.height * 0.50f, c.width, c.height * 0.14f}, 5 * unit, kInk);
    Text("Tap here to visit the advertiser", {c.x, c.y + c.height * 0.06f, c.width, 8 * unit},
         4 * unit, Color::Hex(0x475569));
    if (!look.countdown.empty()) {
        float side = 18 * unit;
        // Fits under the caption even on the lowest card, 70 units high: the dial spans 15.4 to
        // 33.4 units above the card's bottom and the caption starts at 35.
        Rect dial{c.center().x - side / 2, c.y + c.height * 0.22f, side, side};
        Box(dial, kAccent, kInk, 0.8f * unit);
        Text(look.countdown, dial, 11 * unit, kInk);
    }
    if (look.closeButton) {
        Box(l.close, kPaper, kAccent, 0.8f * unit);
        Text("\u00D7", l.close, l.close.height * 0.8f, kInk);
    }
}

ConsentFormLayout ConsentFormLayout::For(engine::Vector2 size) {
    float unit = std::min(size.x, size.y) / 100;
    Rect screen{0, 0, size.x, size.y};
    float cardWidth = std::min(size.x - 8 * unit, 160 * unit);
    Rect card{(size.x - cardWidth) / 2, 4 * unit, cardWidth, size.y - 8 * unit};
    // Three gaps of 5 units, left, between and right, leave two equal buttons: a card 920 wide
    // with a unit of 10 gives (920 - 150) / 2 = 385 each.
    float buttonWidth = (card.width - 15 * unit) / 2, buttonHeight = 18 * unit;
    Rect allow{card.x + 5 * unit, card.y + 5 * unit, buttonWidth, buttonHeight};
    Rect decline{allow.xMax() + 5 * unit, allow.y, buttonWidth, buttonHeight};
    return {screen, card, allow, decline};
}

namespace {

constexpr const char* kConsentTexts = "config/ads/consent_form.json";

ConsentFormTexts Built(std::string_view language, const nlohmann::json& table) {
    auto entry = table.find(language);
    if (entry == table.end() || !entry->is_object()) return {};
    // A missing key gives an empty text, which LoadConsentTexts takes as a reason to drop the
    // language.
    auto text = [&](const char* key) { return entry->value(key, std::string()); };
    return {text("title"), text("body"), text("allow"), text("decline")};
}

std::map<std::string, ConsentFormTexts, std::less<>> LoadConsentTexts() {
    std::map<std::string, ConsentFormTexts, std::less<>> out;
    auto table = engine::Resources::LoadJson(kConsentTexts);
    if (table && table->is_object())
        for (const auto& [language, entry] : table->items()) {
            ConsentFormTexts texts = Built(language, *table);
            // A language counts only with all four texts, so a half-translated entry cannot bring
            // up a form with a blank button; its readers get English instead.
            if (!texts.title.empty() && !texts.body.empty() && !texts.allow.empty() &&
                !texts.decline.empty())
                out[language] = std::move(texts);
        }
    // This entry must exist whatever the file held, because ConsentFormTexts::For falls back on it
    // without a check.
    if (!out.contains("English")) {
        engine::Log::Warning("[Consent] {0} lacks the English texts; the form shows its own",
                             kConsentTexts);
        out["English"] = {"Ads in this game",
                          "This free game shows ads. They are never personalised.",
                          "Allow non-personalised ads", "Don't allow ads"};
    }
    return out;
}

// The largest size, from the style's down, at which the text fits its box.
PaintedText Fitted(std::string text, const Rect& box, TextStyle style) {
    // Shrinking stops at two fifths of the starting size even if the text still overflows, which
    // also ends the loop: from 20 it goes 19, 18 and so on down to 8.
    float least = style.size * 0.4f;
    for (;; style.size = std::max(least, style.size - 1)) {
        Vector2 drawn = Graphics::MeasureText(text, style, style.wrap ? box.width : 0);
        if ((drawn.x <= box.width && drawn.y <= box.height) || style.size <= least) break;
    }
    return {std::move(text), box, style};
}

}  // namespace

const ConsentFormTexts& ConsentFormTexts::For(std::string_view language) {
    // Loaded at the first call and kept until the program ends, so the returned reference stays
    // valid and a later change to the file is not picked up.
    static const auto table = LoadConsentTexts();
    auto it = table.find(language);
    return it != table.end() ? it->second : table.find("English")->second;
}

std::vector<PaintedText> SdkPainter::ConsentFormTextsIn(const ConsentFormLayout& l,
                                                        const ConsentFormTexts& texts) {
    float unit = std::min(l.screen.width, l.screen.height) / 100;
    const Rect& c = l.card;
    // The body takes the height left between the buttons and the title; this is its lower edge, 4
    // units above the buttons.
    float textTop = l.allow.yMax() + 4 * unit;
    auto line = [](float size, Color color) {
        return TextStyle{.size = size,
                         .color = color,
                         .hAlign = HorizontalAlign::Center,
                         .vAlign = VerticalAlign::Middle,
                         .lineSpacing = 1.15f};
    };
    return {
        Fitted(texts.title, {c.x + 4 * unit, c.yMax() - 17 * unit, c.width - 8 * unit, 12 * unit},
               line(8 * unit, kInk)),
        Fitted(texts.body,
               {c.x + 6 * unit, textTop, c.width - 12 * unit, c.yMax() - 20 * unit - textTop},
               line(5 * unit, kInk)),
        Fitted(texts.allow, Inset(l.allow, 2 * unit), line(4.6f * unit, kPaper)),
        Fitted(texts.decline, Inset(l.decline, 2 * unit), line(4.6f * unit, kInk)),
    };
}

void SdkPainter::DrawConsentForm(const ConsentFormLayout& l, const ConsentFormTexts& texts) {
    float unit = std::min(l.screen.width, l.screen.height) / 100;
    Graphics::FillRect({l.screen}, Color(0.05f, 0.04f, 0.15f, 0.85f));
    Box(l.card, kPaper, kAccent, 1.2f * unit);
    Box(l.allow, Color::Hex(0x16A34A), kInk, 0.8f * unit);
    Box(l.decline, kPaper, kInk, 0.8f * unit);
    // The texts are fitted anew at each draw, and go last because the buttons' boxes would cover
    // them.
    for (const PaintedText& t : ConsentFormTextsIn(l, texts))
        Graphics::DrawText(t.text, {t.box}, t.style);
}

ReviewSheetLayout ReviewSheetLayout::For(engine::Vector2 size) {
    float unit = std::min(size.x, size.y) / 100;
    ReviewSheetLayout l;
    l.screen = {0, 0, size.x, size.y};
    float cardWidth = std::min(size.x - 8 * unit, 130 * unit);
    l.card = {(size.x - cardWidth) / 2, 0, cardWidth, 62 * unit};
    // The row is 5 * 14 + 4 * 3 = 82 units and the card is at least 92 wide, so the stars stay
    // inside it.
    float side = 14 * unit, gap = 3 * unit, row = 5 * side + 4 * gap;
    for (int i = 0; i < 5; ++i)
        l.stars[i] = {l.card.center().x - row / 2 + i * (side + gap), 22 * unit, side, side};
    l.notNow = {l.card.center().x - 20 * unit, 5 * unit, 40 * unit, 12 * unit};
    return l;
}

void SdkPainter::DrawReviewSheet(const ReviewSheetLayout& l) {
    float unit = std::min(l.screen.width, l.screen.height) / 100;
    Graphics::FillRect({l.screen}, Color(0.05f, 0.04f, 0.15f, 0.6f));
    Box(l.card, kPaper, kAccent, 1.2f * unit);
    const Rect& c = l.card;
    Text("Enjoying the game?", {c.x, c.yMax() - 15 * unit, c.width, 10 * unit}, 7 * unit, kInk);
    Text("Tap a star to rate it on the store. Reviews are public.",
         {c.x, c.yMax() - 24 * unit, c.width, 7 * unit}, 4 * unit, Color::Hex(0x475569));
    // Looked up once; if the load gives nothing, plain boxes take the stars' places, so there is
    // still something to tap.
    static const auto star = engine::Sprite::Load("sprites/ui/star");
    for (const Rect& r : l.stars) {
        if (star)
            Graphics::DrawSprite(*star, {r});
        else
            Box(r, kBadge, kInk, 0.6f * unit);
    }
    Box(l.notNow, kPaper, kInk, 0.6f * unit);
    Text("Not now", Inset(l.notNow, 1.5f * unit), 5 * unit, kInk);
}

}  // namespace platform
