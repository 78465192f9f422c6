/*
 * Draws the ad debug panel and turns its buttons into calls on the ads manager. While enabled, the
 * component listens to the manager's log event and stores each row as a marked-up string, which is
 * parsed back into coloured runs at draw time. Drawing starts at the top edge and hands whatever
 * height is left to the log. Stored switches travel separately, through a function given to the
 * manager at registration, so they need no panel instance.
 */
#include "AdsManagerDebugger.h"

#include <algorithm>
#include <cstdlib>

#include "DebugLog.h"
#include "DebugOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/util/Format.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

using engine::Color;
using engine::Graphics;
using engine::Rect;

namespace {
using Region = LocationInfo::Region;

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

Color NamedColor(std::string_view name) {
    if (name == "yellow") return Color::Hex(0xFFFF00);
    if (name == "pink") return Color::Hex(0xFFC0CB);
    // Six hex digits after the "#" are read as one number, so "#FF7F00" becomes 0xFF7F00.
    if (name.size() == 7 && name[0] == '#')
        return Color::Hex(unsigned(std::strtoul(std::string(name.substr(1)).c_str(), nullptr, 16)));
    // "white" ends up here as well, together with every name that has no case above.
    return Color::white();
}

// The colour a "<color=...>" tag names.
Color TagColor(std::string_view tag) {
    // Cuts off the opening text and the final ">": "<color=yellow>" has 14 characters, so 14 - 7 -
    // 1 = 6 are kept from position 7, giving "yellow".
    return NamedColor(tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1));
}

// The flags can overlap, so the order of the tests decides: showing wins over loaded, and loaded
// over requested. With none set, a retry count of 0 or 1 still reads as idle.
std::string_view FormatState(const AdFormatBase& format) {
    if (!format.isUsingFormat()) return "not used";
    if (format.showing) return "showing";
    if (format.loaded) return "loaded";
    if (format.requested) return "loading";
    return format.retryAttemps > 1 ? "back-off" : "idle";
}

// One tap moves one step round the cycle NONE, RUSSIA, NON_RUSSIA and back to NONE. The default
// case also brings a stored number that matches no region back to NONE.
Region NextRegion(Region region) {
    switch (region) {
        case Region::NONE:
            return Region::RUSSIA;
        case Region::RUSSIA:
            return Region::NON_RUSSIA;
        default:
            return Region::NONE;
    }
}
}  // namespace

void AdsManagerDebugger::RegisterTemplate() {
    engine::Templates::Register(AdsManager::kDebuggerTemplate, [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create(AdsManager::kDebuggerTemplate, parent);
        go->AddComponent<AdsManagerDebugger>();
        return go;
    });
    AdsManager::SetStoredSwitches(&AdsManagerDebugger::ApplyStoredSwitches);
}

// Returns only an opening tag, so the caller has to add "</color>". A context outside the listed
// formats gets pink, which NamedColor knows by name.
std::string_view AdsManagerDebugger::ContextColor(int32_t context) {
    switch (AdFormat(context)) {
        case AdFormat::NONE:
            return "<color=white>";
        case AdFormat::BANNER:
            return "<color=#00FFFF>";
        case AdFormat::INTERSTITIAL:
            return "<color=#00FF00>";
        case AdFormat::REWARDED:
            return "<color=yellow>";
        case AdFormat::REWARDED_INTERSTITIAL:
            return "<color=#FF7F00>";
        case AdFormat::APP_OPEN:
            return "<color=#FF80FF>";
        default:
            return "<color=pink>";
    }
}

std::string AdsManagerDebugger::FormatLine(std::string_view message, int32_t context,
                                           double seconds) {
    // With 12.5 seconds and a banner message "ok" this gives "<color=white>[12.50]
    // </color><color=#00FFFF>ok</color>". Pieces depends on this shape, with each tag closed
    // before the next opens.
    return engine::Format("<color=white>[{0:F2}] </color>{1}{2}</color>", seconds,
                          ContextColor(context), message);
}

// Eats the line from the front, one tagged run per pass. "<color=white>[1.00]
// </color><color=yellow>ready</color>" yields a white "[1.00] " and then a yellow "ready". An
// empty line yields no pieces.
std::vector<std::pair<Color, std::string>> AdsManagerDebugger::Pieces(std::string_view line) {
    std::vector<std::pair<Color, std::string>> pieces;
    while (!line.empty()) {
        size_t open = line.find(kOpen);
        // Each search starts only if the one before it succeeded, so a missing part of the tag
        // carries through to close as npos and a single test covers all three.
        size_t nameEnd = open == line.npos ? line.npos : line.find('>', open);
        size_t close = nameEnd == line.npos ? line.npos : line.find(kClose, nameEnd);
        // Without a complete tag pair the rest is kept word for word in white, so no text of the
        // line is lost.
        if (close == line.npos) {
            pieces.push_back({Color::white(), std::string(line)});
            break;
        }
        if (open > 0) pieces.push_back({Color::white(), std::string(line.substr(0, open))});
        pieces.push_back({TagColor(line.substr(open, nameEnd - open + 1)),
                          std::string(line.substr(nameEnd + 1, close - nameEnd - 1))});
        // Removing the run with its closing tag shortens the line on every pass, which is what
        // ends the loop.
        line.remove_prefix(close + kClose.size());
    }
    return pieces;
}

void AdsManagerDebugger::OnLogSent(const std::string& message, int32_t context) {
    double now = engine::Time::realtimeAsDouble();
    // Every entry is drawn as one line, so a message is split into rows first. They share one
    // timestamp, and each carries its own tags, so dropping the oldest rows can't leave a tag
    // open.
    for (const auto& row : DebugLog::Rows(message)) lines_.push_back(FormatLine(row, context, now));
    while (lines_.size() > kMaxLines) lines_.pop_front();
}

void AdsManagerDebugger::OnEnable() {
    // The subscription happens only if a manager exists at this moment; the panel joins the
    // overlay either way.
    if (AdsManager* manager = AdsManager::Instance())
        manager->OnLogSent.Add(this, &AdsManagerDebugger::OnLogSent);
    DebugOverlay::Ensure().AddPanel(this);
}

void AdsManagerDebugger::OnDisable() {
    if (AdsManager* manager = AdsManager::Instance())
        manager->OnLogSent.Remove(this, &AdsManagerDebugger::OnLogSent);
    // Instance rather than Ensure, so that disabling the panel doesn't create an overlay just to
    // leave it.
    if (DebugOverlay* overlay = DebugOverlay::Instance()) overlay->RemovePanel(this);
}

// A switch changed later waits for the next start.
void AdsManagerDebugger::ApplyStoredSwitches(AdsManager& manager) {
    // A key that was never stored leaves the manager's own setting alone, which reading a default
    // value would overwrite.
    if (engine::Prefs::HasKey(kTestAdsKey))
        manager.m_testAds = engine::Prefs::GetInt(kTestAdsKey) != 0;
    if (engine::Prefs::HasKey(kRegionKey))
        manager.m_debugRegion = Region(engine::Prefs::GetInt(kRegionKey));
}

void AdsManagerDebugger::DrawContent(const Rect& area) {
    AdsManager* manager = AdsManager::Instance();
    float row = TextSize() * 1.7f;
    // y is the bottom edge of the current row and falls by one row height for each row that
    // follows.
    float y = area.yMax() - row;
    if (!manager) {
        Label("No ads manager", {area.x + TextSize() / 2, y, area.width, row}, kText);
        return;
    }
    DrawStatus(*manager, {area.x, y, area.width, row});
    DrawSwitches(*manager, {area.x, y -= row, area.width, row});
    // Formats are taken to be numbered from 0 without gaps. After the loop y is the bottom of the
    // last format row, which becomes the top of the log.
    for (int i = 0; i < kAdFormatCount; ++i)
        DrawFormat(*manager, AdFormat(i), {area.x, y -= row, area.width, row});
    DrawLog({area.x, area.y, area.width, y - area.y});
}

float AdsManagerDebugger::FullScreenWait(const AdsManager& manager) {
    float since = engine::Time::realtimeSinceStartup() - manager.lastTimeFullScreenAdShown();
    // With a spacing of 30 s and the last ad 12 s ago this gives 18; once 30 s have passed the
    // difference is no longer positive and the result stays 0.
    return std::max(0.0f, manager.TimeBetweenFullScreenAdShow() - since);
}

// The first reason that applies is returned, so the order matters: adsNetwork is dereferenced only
// after isUsingFormat() has held.
std::string AdsManagerDebugger::SilentRefusal(const AdsManager& manager, AdFormat format) {
    const AdFormatBase& state = manager.GetAdFormatBase(format);
    bool banner = format == AdFormat::BANNER;
    if (!state.isUsingFormat())
        return banner ? "" : "no network serves it in this region";  // the banner says so
    if (!banner && !state.adsNetwork->IsSDKInitialized()) return "its network is not ready yet";
    // The two rewarded formats are exempt from the phase check, so NO_ADS is not given as a reason
    // for them.
    bool phased = format != AdFormat::REWARDED && format != AdFormat::REWARDED_INTERSTITIAL;
    if (phased && manager.CurrentAdPhase() == AdPhase::NO_ADS) return "no ads in the NO_ADS phase";
    if (format == AdFormat::INTERSTITIAL && FullScreenWait(manager) > 0)
        return engine::Format("the pacing allows the next fullscreen ad in {0:F0} s",
                              FullScreenWait(manager));
    // Rewarded, app-open and banner requests go on to the manager even with nothing loaded; only
    // the two interstitial formats are stopped here for that.
    bool handlesUnloaded = format == AdFormat::REWARDED || format == AdFormat::APP_OPEN || banner;
    if (!handlesUnloaded && !state.loaded && !state.showing) return "nothing is loaded";
    return "";
}

void AdsManagerDebugger::DrawStatus(AdsManager& manager, const Rect& row) {
    Label(engine::Format("phase {0}   next fullscreen in {1:F0} s   {2}",
                         Name(manager.CurrentAdPhase()), FullScreenWait(manager),
                         manager.IsInitialized() ? "initialized" : "waiting to initialize"),
          {row.x + TextSize() / 2, row.y, row.width, row.height}, kText);
}

void AdsManagerDebugger::DrawSwitches(AdsManager& manager, const Rect& row) {
    // The button actions copy this pointer, so the manager must still exist when one of them runs.
    AdsManager* target = &manager;
    float x = row.x + TextSize() / 2;
    x = ButtonAt(
        x, row, manager.m_testAds ? "Test ads: on" : "Test ads: off",
        [target] {
            target->m_testAds = !target->m_testAds;
            engine::Prefs::SetInt(kTestAdsKey, target->m_testAds ? 1 : 0);
        },
        manager.m_testAds);
    ButtonAt(x, row, engine::Format("Region: {0}", Name(manager.m_debugRegion)), [target] {
        target->m_debugRegion = NextRegion(target->m_debugRegion);
        // The region is saved as its enum number, so renumbering Region would change the meaning
        // of values already stored.
        engine::Prefs::SetInt(kRegionKey, int(target->m_debugRegion));
    });
}

void AdsManagerDebugger::DrawFormat(AdsManager& manager, AdFormat format, const Rect& row) {
    const AdFormatBase& state = manager.GetAdFormatBase(format);
    // The name takes 42% of the row and the status 25%. In a row 800 wide that is 336 and 200,
    // leaving 264 for the buttons, less the half text size of indent.
    float nameWidth = row.width * 0.42f;
    Rect name{row.x + TextSize() / 2, row.y, nameWidth, row.height};
    Label(Name(format), name, TagColor(ContextColor(int32_t(format))));
    std::string status(FormatState(state));
    // Compares with the exact text FormatState returns; changing it there alone would drop the
    // delay from the row.
    if (status == "back-off") status = engine::Format("back-off {0:F0} s", state.retryDelay);
    Label(status, {name.xMax(), row.y, row.width * 0.25f, row.height}, kDim);
    AdsManager* target = &manager;
    float x = name.xMax() + row.width * 0.25f;
    x = ButtonAt(x, row, "Load", [target, format] { target->Load(format); });
    ButtonAt(x, row, "Show", [target, format] {
        // A show that would be turned down silently is logged with its reason and not attempted,
        // so that a tap always has a visible answer or a call behind it.
        if (std::string why = SilentRefusal(*target, format); !why.empty())
            return AdsManager::Log(
                engine::Format("[AdsManagerDebugger.Show] {0} not shown: {1}", Name(format), why),
                format);
        // The default case stands for the app-open format, so a format added to the enum would
        // land there until it gets its own case.
        switch (format) {
            case AdFormat::BANNER:
                return target->ShowBanner();
            case AdFormat::INTERSTITIAL:
                return target->ShowInterstitial();
            case AdFormat::REWARDED:
                return target->ShowRewarded();
            case AdFormat::REWARDED_INTERSTITIAL:
                return target->ShowRewardedInterstitial();
            default:
                return target->ShowAppOpenAd();
        }
    });
}

// Newest at the bottom, each run of a line in its colour.
void AdsManagerDebugger::DrawLog(const Rect& area) const {
    float step = TextSize() * 1.25f;
    float y = area.y + TextSize() / 4;
    // Walks from the newest line upwards and stops before a row would cross the top edge. With a
    // text size of 16 and an area 100 high, rows start at 4, 24, 44 and 64; one at 84 would end at
    // 104.
    for (auto it = lines_.rbegin(); it != lines_.rend() && y + step <= area.yMax();
         ++it, y += step) {
        float x = area.x + TextSize() / 2;
        for (const auto& [color, text] : Pieces(*it)) {
            Label(text, {x, y, area.xMax() - x, step}, color);
            // Moves on by the measured width, so the next run starts where this one ends.
            x += Graphics::MeasureText(text, Style(color)).x;
        }
    }
}

}  // namespace Quillomar
