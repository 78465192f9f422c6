#pragma once
// Device facts on a desktop, from SDL and the system; a JSON profile (`--device FILE`) overrides
// any of them, to play a phone, a tablet or a low-end device:
//   {"model": "Phone", "screenWidth": 2340, "screenHeight": 1080, "dpi": 420,
//    "safeArea": {"x": 80, "y": 0, "width": 2180, "height": 1080}, "memoryMB": 4096,
//    "country": "ES", "language": "Spanish", "reachability": "ReachableViaCarrierDataNetwork",
//    "regulatedRegion": true, "storeReview": "sheet"}
// "storeReview" says what the store's review flow does: "completes" (default), "sheet", "fails".
// Unless the profile sets them, the screen size follows the game view and the DPI the display.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "engine/input/InputScript.h"
#include "platform/Device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    // `profile` is a file, or the name of an asset such as "config/devices/phone"; empty for
    // none. A profile that cannot be read or parsed is logged, and this machine's facts stay.
    explicit DesktopDevice(const std::string& profile = "");
    ~DesktopDevice() override;

    const DeviceFacts& facts() const override;
    // The network changes at run time, as a phone's does; a script's "network" lines change it.
    void SetReachability(NetworkReachability reachability) override;

    // Writes the profile's fields over `facts`; a field of the wrong type or an unknown one is
    // logged and skipped. Returns the names of the fields applied.
    static std::set<std::string> ApplyProfile(const nlohmann::json& profile, DeviceFacts& facts);

private:
    void LoadProfile(const std::string& profile);
    void PlayNetwork(engine::InputScript::Network network);

    mutable DeviceFacts facts_;
    std::set<std::string> fromProfile_;
    engine::EventToken lowMemory_, scriptedNetwork_;
};

}  // namespace platform
