#include "SandboxProfile.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "JsonProfile.h"
#include "engine/util/Log.h"

namespace platform {

namespace {

using nlohmann::json;

void BadField(std::string_view key, const json& value) {
    engine::Log::Warning("[AdSandbox] bad value {0} for \"{1}\" in the profile: skipped",
                         value.dump(), key);
}

// The numbers a profile may give: out of them a value is logged and keeps its default, so that
// no delay, chance or amount can overflow what is computed from it.
struct Range {
    double min, max;
    // Both ends are allowed. The type test comes first because get<double>() throws on a value
    // that is not a number.
    bool Holds(const json& value) const {
        return value.is_number() && value.get<double>() >= min && value.get<double>() <= max;
    }
};
constexpr Range kSeconds{0, 3600};
constexpr Range kChance{0, 1};
constexpr Range kAmount{0, 1e9};
// Up to a thousand units of the currency an impression.
constexpr Range kMicros{0, 1e9};

// Reads `key` of `object` into `out` when it has the type of `out` (and, for a number, lies in
// `range`).
template <typename T>
void Read(const json& object, std::string_view key, T& out, Range range = kAmount) {
    // A missing key is passed over in silence, while a null counts as a value of the wrong type
    // and is logged.
    auto it = object.find(key);
    if (it == object.end()) return;
    bool fits = false;
    // Only the last branch uses `range`; an integer is held to the limits of its own type instead.
    // So 1 is accepted for a double, but 2.5 is refused for an int.
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = it->is_string();
    else if constexpr (std::is_integral_v<T>)
        fits = it->is_number_integer() &&
               Range{double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())}
                   .Holds(*it);
    else
        fits = range.Holds(*it);
    if (fits)
        out = it->template get<T>();
    else
        BadField(key, *it);
}

void ReadRevenue(const json& object, SandboxFormatProfile& format) {
    auto it = object.find("revenueMicros");
    if (it == object.end()) return;
    // The size is tested before the elements are indexed, and the pair is taken whole or not at
    // all: [300, 300] passes, [1500, 300] is refused for its order and both defaults stay.
    bool fits = it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
                (*it)[1].is_number_integer() && kMicros.Holds((*it)[0]) &&
                kMicros.Holds((*it)[1]) && (*it)[0] <= (*it)[1];
    if (!fits) return BadField("revenueMicros", *it);
    format.revenueMinMicros = (*it)[0];
    format.revenueMaxMicros = (*it)[1];
}

void ReadFormat(const json& object, SandboxFormatProfile& format) {
    Read(object, "fillRate", format.fillRate, kChance);
    Read(object, "loadSeconds", format.loadSeconds, kSeconds);
    Read(object, "errorCode", format.error.code);
    Read(object, "errorMessage", format.error.message);
    ReadRevenue(object, format);
    Read(object, "countdownSeconds", format.countdownSeconds, kSeconds);
    Read(object, "rewardType", format.reward.type);
    Read(object, "rewardAmount", format.reward.amount);
}

}  // namespace

SandboxFormat SandboxFormatOf(FullScreenAdType type) {
    switch (type) {
        case FullScreenAdType::Interstitial:
            return SandboxFormat::Interstitial;
        case FullScreenAdType::Rewarded:
            return SandboxFormat::Rewarded;
        case FullScreenAdType::RewardedInterstitial:
            return SandboxFormat::RewardedInterstitial;
        case FullScreenAdType::AppOpen:
            // Falls to the return below, which also answers for a value outside the enum.
            break;
    }
    return SandboxFormat::AppOpen;
}

std::string_view SandboxFormatName(SandboxFormat format) {
    // Indexed by the enum's value, so the order must follow SandboxFormat; FromJson also looks the
    // formats up in the document by these names.
    static constexpr std::string_view names[] = {"banner", "interstitial", "rewarded",
                                                 "rewardedInterstitial", "appOpen"};
    return names[size_t(format)];
}

SandboxProfile SandboxProfile::FromJson(const json& document) {
    SandboxProfile profile;
    if (!document.is_object()) {
        engine::Log::Error("[AdSandbox] the profile is not a JSON object: using the defaults");
        return profile;
    }
    Read(document, "network", profile.network);
    Read(document, "currency", profile.currency);
    Read(document, "adapter", profile.adapter);
    Read(document, "initializeSeconds", profile.initializeSeconds, kSeconds);
    // The index is at once the enum value, the position in `formats` and, through its name, the
    // key in the document.
    if (auto formats = document.find("formats"); formats != document.end() && formats->is_object())
        for (size_t i = 0; i < profile.formats.size(); ++i)
            if (auto f = formats->find(SandboxFormatName(SandboxFormat(i)));
                f != formats->end() && f->is_object())
                ReadFormat(*f, profile.formats[i]);
    if (auto consent = document.find("consent");
        consent != document.end() && consent->is_object()) {
        Read(*consent, "updateError", profile.consentUpdateError);
        Read(*consent, "formLoadFails", profile.consentFormLoadFails);
    }
    return profile;
}

SandboxProfile SandboxProfile::Load(const std::string& profile) {
    auto document = ReadJsonProfile(profile, "[AdSandbox]", "ad sandbox profile");
    if (!document) {
        // The default fill rate is 1, which is why the message can promise that every ad fills.
        engine::Log::Warning("[AdSandbox] ignoring the profile {0}: every ad fills", profile);
        return {};
    }
    engine::Log::Info("[AdSandbox] profile {0}", profile);
    return FromJson(*document);
}

}  // namespace platform
