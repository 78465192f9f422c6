#pragma once
// The ads debug panel, the packaged template "AdsManagerDebugger" that the ads manager shows:
// the ad log coloured by the format each line concerns, each format's state, the phase, the time
// until a fullscreen ad may show again, buttons to load and show each format, and switches for
// test ads and the region. It works through the manager's public operations only; the switches
// are kept in the preferences and reach every manager as it wakes, before it chooses its region,
// whether the panel shows or not.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DebugPanel.h"
#include "engine/core/Component.h"
#include "framework/ads/AdFormat.h"

namespace Quillomar {

class AdsManager;

class AdsManagerDebugger : public engine::Component, public DebugPanel {
public:
    static constexpr size_t kMaxLines = 200;
    static constexpr std::string_view kTestAdsKey = "AdsManagerDebugger.testAds";
    static constexpr std::string_view kRegionKey = "AdsManagerDebugger.region";

    // Registers the template the manager instantiates, and the stored switches with the manager.
    static void RegisterTemplate();
    static void ApplyStoredSwitches(AdsManager& manager);
    // "<color=white>[seconds] </color>" then the message in its context's colour.
    static std::string FormatLine(std::string_view message, int32_t context, double seconds);
    static std::string_view ContextColor(int32_t context);
    // The coloured runs of a formatted line, markup removed.
    static std::vector<std::pair<engine::Color, std::string>> Pieces(std::string_view line);
    // Why the manager would turn a show of `format` down without a word (the phase, pacing,
    // nothing loaded, no network); empty when it would show or says why itself.
    static std::string SilentRefusal(const AdsManager& manager, AdFormat format);
    // Seconds until the pacing lets a fullscreen ad show; 0 when it may now.
    static float FullScreenWait(const AdsManager& manager);

    std::string_view title() const override { return "Ads"; }
    const std::deque<std::string>& lines() const { return lines_; }
    void OnLogSent(const std::string& message, int32_t context);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void DrawContent(const engine::Rect& area) override;

private:
    void DrawStatus(AdsManager& manager, const engine::Rect& row);
    void DrawSwitches(AdsManager& manager, const engine::Rect& row);
    void DrawFormat(AdsManager& manager, AdFormat format, const engine::Rect& row);
    void DrawLog(const engine::Rect& area) const;

    std::deque<std::string> lines_;
};

}  // namespace Quillomar
