/*
 * Gathers the facts of this machine, lays a JSON profile over them and keeps the screen values
 * current. The constructor reads the system first and the profile second, so the profile wins; a
 * table from field name to setter checks each value before it is stored. The names applied stay in
 * fromProfile_, which facts() consults at each call to decide what to refresh from the engine.
 * Low-memory events are passed on, and an input script can switch the network.
 */
#include "DesktopDevice.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "JsonProfile.h"
#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/util/Log.h"
#include "platform/Languages.h"

namespace platform {

namespace {

using nlohmann::json;
using Setter = std::function<bool(const json&, DeviceFacts&)>;

// Makes a setter for one text field, chosen by a pointer to member. Like the other setters, it
// returns false for a bad value and then leaves the facts untouched.
Setter Text(std::string DeviceFacts::*field) {
    return [field](const json& v, DeviceFacts& f) {
        if (!v.is_string()) return false;
        f.*field = v.get<std::string>();
        return true;
    };
}

Setter Within(int DeviceFacts::*field, int least, int most) {
    return [field, least, most](const json& v, DeviceFacts& f) {
        // The range is tested in 64 bits before the value is narrowed: as an int, 4294967552 would
        // wrap to 256 and pass as a memory size. A number written as 1080.0 is a float to the JSON
        // library and is refused.
        if (!v.is_number_integer() || v.get<int64_t>() < least || v.get<int64_t>() > most)
            return false;
        f.*field = v.get<int>();
        return true;
    };
}

Setter Flag(bool DeviceFacts::*field) {
    return [field](const json& v, DeviceFacts& f) {
        if (!v.is_boolean()) return false;
        f.*field = v.get<bool>();
        return true;
    };
}

// Both ends are allowed, and whole numbers pass as well as fractions: for the DPI, 50 is accepted
// and 49.9 is not.
bool Between(const json& v, double least, double most) {
    return v.is_number() && v.get<double>() >= least && v.get<double>() <= most;
}

bool SetDpi(const json& v, DeviceFacts& f) {
    if (!Between(v, DesktopDevice::kMinDpi, DesktopDevice::kMaxDpi)) return false;
    f.dpi = v.get<float>();
    return true;
}

bool SetSafeArea(const json& v, DeviceFacts& f) {
    if (!v.is_object()) return false;
    // Filled apart and copied once all four numbers have passed, so a bad height does not leave a
    // half-written safe area behind.
    engine::Rect r;
    for (auto [key, out] :
         {std::pair{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}) {
        if (!v.contains(key) || !Between(v[key], 0, DesktopDevice::kMaxScreenSide)) return false;
        *out = v[key].get<float>();
    }
    f.safeArea = r;
    return true;
}

bool SetReachability(const json& v, DeviceFacts& f) {
    // Takes either the enum's number or its name as ReachabilityName spells it, so 1 and the name
    // of value 1 mean the same.
    for (int i = 0; i <= 2; ++i) {
        auto r = NetworkReachability(i);
        if ((v.is_number_integer() && v.get<int>() == i) ||
            (v.is_string() && v.get<std::string>() == ReachabilityName(r))) {
            f.reachability = r;
            return true;
        }
    }
    return false;
}

bool SetStoreReview(const json& v, DeviceFacts& f) {
    if (!v.is_string()) return false;
    std::string mode = v.get<std::string>();
    // The match is exact: "Sheet" is refused and the mode set before stays.
    if (mode != "completes" && mode != "sheet" && mode != "fails") return false;
    f.storeReview = mode;
    return true;
}

// Built on first use and then shared. A new profile field needs an entry here, or ApplyProfile
// reports it as unknown.
const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters{
        {"country", Text(&DeviceFacts::country)},
        {"language", Text(&DeviceFacts::language)},
        {"languageCode", Text(&DeviceFacts::languageCode)},
        {"memoryMB",
         Within(&DeviceFacts::memoryMB, DesktopDevice::kMinMemoryMB, DesktopDevice::kMaxMemoryMB)},
        {"model", Text(&DeviceFacts::model)},
        {"screenWidth", Within(&DeviceFacts::screenWidth, DesktopDevice::kMinScreenSide,
                               DesktopDevice::kMaxScreenSide)},
        {"screenHeight", Within(&DeviceFacts::screenHeight, DesktopDevice::kMinScreenSide,
                                DesktopDevice::kMaxScreenSide)},
        {"dpi", SetDpi},
        {"safeArea", SetSafeArea},
        {"reachability", SetReachability},
        {"version", Text(&DeviceFacts::version)},
        {"appId", Text(&DeviceFacts::appId)},
        {"regulatedRegion", Flag(&DeviceFacts::regulatedRegion)},
        {"storeReview", SetStoreReview},
        {"textureBudgetMB", Within(&DeviceFacts::textureBudgetMB, DesktopDevice::kMinBudgetMB,
                                   DesktopDevice::kMaxBudgetMB)},
        {"rasterCacheMB", Within(&DeviceFacts::rasterCacheMB, DesktopDevice::kMinBudgetMB,
                                 DesktopDevice::kMaxBudgetMB)},
    };
    return setters;
}

std::string DesktopModel() {
#ifdef __linux__
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    // A file that is missing, empty or holds the board maker's placeholder falls through to the
    // platform's name, as in "Linux desktop".
    if (std::getline(in, name) && !name.empty() && name != "To Be Filled By O.E.M.") return name;
#endif
    return std::string(SDL_GetPlatform()) + " desktop";
}

void ReadLocale(DeviceFacts& f) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return;
    // The list is in order of preference, so the first entry is the one that counts.
    std::string code = locales[0].language ? locales[0].language : "";
    // The C and POSIX locales say nothing about the user's language.
    if (!code.empty() && code != "C" && code != "POSIX") {
        // Set before the name is looked up, because NameOf takes the country too; a locale without
        // one leaves the country as it was.
        if (locales[0].country) f.country = locales[0].country;
        f.languageCode = code;
        f.language = Languages::NameOf(code, f.country);
    }
    // The caller frees the list; what is needed from it has been copied into strings by now.
    SDL_free(locales);
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& profile) {
    facts_.memoryMB = SDL_GetSystemRAM();
    facts_.model = DesktopModel();
    ReadLocale(facts_);
    if (!profile.empty()) LoadProfile(profile);
    // Both callbacks capture `this`, so the destructor must remove them with the tokens kept here.
    lowMemory_ = engine::SdlBackend::onLowMemory().Add([this] { onLowMemory.Invoke(); });
    scriptedNetwork_ = engine::InputScript::onNetwork().Add(
        [this](engine::InputScript::Network network) { PlayNetwork(network); });
}

DesktopDevice::~DesktopDevice() {
    engine::SdlBackend::onLowMemory().Remove(lowMemory_);
    engine::InputScript::onNetwork().Remove(scriptedNetwork_);
}

void DesktopDevice::PlayNetwork(engine::InputScript::Network network) {
    using Network = engine::InputScript::Network;
    // Any state other than Off and Carrier counts as the local network.
    SetReachability(network == Network::Off ? NetworkReachability::NotReachable
                    : network == Network::Carrier
                        ? NetworkReachability::ReachableViaCarrierDataNetwork
                        : NetworkReachability::ReachableViaLocalAreaNetwork);
}

void DesktopDevice::LoadProfile(const std::string& profile) {
    auto document = ReadJsonProfile(profile, "[Device]", "device profile");
    if (document && !document->is_object())
        engine::Log::Error("[Device] the device profile {0} is not a JSON object", profile);
    // Returning here leaves fromProfile_ empty, so facts() goes on following the engine's screen
    // and DPI.
    if (!document || !document->is_object()) {
        engine::Log::Warning("[Device] ignoring the device profile {0}: using this machine's facts",
                             profile);
        return;
    }
    fromProfile_ = ApplyProfile(*document, facts_);
    engine::Log::Info("[Device] profile {0}: {1}, {2}x{3} at {4} dpi", profile, facts_.model,
                      facts_.screenWidth, facts_.screenHeight, facts_.dpi);
}

std::set<std::string> DesktopDevice::ApplyProfile(const json& profile, DeviceFacts& facts) {
    // Kept to undo the screen size: its shape can be judged only when both sides are in, and by
    // then the setters have overwritten the old ones.
    const DeviceFacts before = facts;
    std::set<std::string> applied;
    for (const auto& [key, value] : profile.items()) {
        auto setter = Setters().find(key);
        if (setter == Setters().end()) {
            engine::Log::Warning("[Device] unknown device fact \"{0}\" in the profile", key);
        } else if (!setter->second(value, facts)) {
            engine::Log::Warning("[Device] bad value {0} for \"{1}\" in the profile: skipped",
                                 value.dump(), key);
        } else {
            applied.insert(key);
        }
    }
    // When the profile gives only the language or only its code, the other is derived so that the
    // two agree; when it gives both, each is taken as it stands.
    if (applied.count("language") && !applied.count("languageCode"))
        facts.languageCode = Languages::CodeOf(facts.language);
    if (applied.count("languageCode") && !applied.count("language"))
        facts.language = Languages::NameOf(facts.languageCode, facts.country);
    bool screen = applied.count("screenWidth") || applied.count("screenHeight");
    // The test works either way up and without division: 2340 by 1080 passes, as 2340 is not above
    // 4 * 1080 = 4320, while 2340 by 500 is refused, as 4 * 500 is only 2000.
    const int longer = std::max(facts.screenWidth, facts.screenHeight);
    if (screen && longer > kMaxScreenAspect * std::min(facts.screenWidth, facts.screenHeight)) {
        engine::Log::Warning(
            "[Device] a screen of {0}x{1} is no device's: the profile's screen "
            "size is skipped",
            facts.screenWidth, facts.screenHeight);
        facts.screenWidth = before.screenWidth;
        facts.screenHeight = before.screenHeight;
        // The names must go as well, or facts() would take the restored size for the profile's and
        // stop following the game view.
        applied.erase("screenWidth");
        applied.erase("screenHeight");
        screen = false;
    }
    // Without this the safe area would still be that of the old screen; a profile of 1280 by 720
    // gets the whole of it, from 0, 0.
    if (screen && !applied.count("safeArea"))
        facts.safeArea = {0, 0, float(facts.screenWidth), float(facts.screenHeight)};
    return applied;
}

// facts() does not refresh this field, so the value holds until the next change.
void DesktopDevice::SetReachability(NetworkReachability reachability) {
    engine::Log::Info("[Device] network now {0}", ReachabilityName(reachability));
    facts_.reachability = reachability;
}

const DeviceFacts& DesktopDevice::facts() const {
    // One side from the profile is enough to stop both from following the game view; the other
    // then keeps the value it has in the facts.
    bool screen = fromProfile_.count("screenWidth") || fromProfile_.count("screenHeight");
    if (!screen) {
        facts_.screenWidth = engine::Screen::width();
        facts_.screenHeight = engine::Screen::height();
        if (!fromProfile_.count("safeArea"))
            facts_.safeArea = {0, 0, float(facts_.screenWidth), float(facts_.screenHeight)};
    }
    if (!fromProfile_.count("dpi")) facts_.dpi = engine::Screen::dpi();
    // The reference is to the member itself, so a caller that keeps it sees later refreshes and
    // network changes; a copy is needed to hold a moment's values.
    return facts_;
}

}  // namespace platform
