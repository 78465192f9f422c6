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

    // What a profile may say, as far as any phone or tablet goes; beyond, a number would make
    // the game unplayable (a drag threshold of metres, a screen one pixel wide).
    static constexpr double kMinDpi = 50, kMaxDpi = 1000;
    static constexpr int kMinScreenSide = 240, kMaxScreenSide = 16384;
    static constexpr int kMaxScreenAspect = 4;  // longer side to shorter
    static constexpr int kMinMemoryMB = 256, kMaxMemoryMB = 1 << 20;
    // The texture budget and the raster cache's cap.
    static constexpr int kMinBudgetMB = 4, kMaxBudgetMB = 4096;

    // Writes the profile's fields over `facts`; a field of the wrong type, out of its bounds or
    // unknown is logged and skipped, and so is a screen of a shape no device has. Returns the
    // names of the fields applied.
    static std::set<std::string> ApplyProfile(const nlohmann::json& profile, DeviceFacts& facts);

private:
    void LoadProfile(const std::string& profile);
    void PlayNetwork(engine::InputScript::Network network);

    mutable DeviceFacts facts_;
    std::set<std::string> fromProfile_;
    engine::EventToken lowMemory_, scriptedNetwork_;
};

}  // namespace platform
