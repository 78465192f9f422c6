#pragma once
// Facts about the device the game runs on. Game and framework code read them through
// Device::Get(); the app installs the implementation at start-up (InstallServices).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/Rect.h"

namespace platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};
std::string_view ReachabilityName(NetworkReachability reachability);

struct DeviceFacts {
    std::string country = "US";        // region of the locale, ISO 3166 ("US", "ES")
    std::string language = "English";  // as the text tables name it; "Unknown" when not known
    std::string languageCode = "en";   // ISO 639-1
    int memoryMB = 0;                  // total system memory
    std::string model = "Desktop";
    int screenWidth = 1280, screenHeight = 720;  // pixels
    float dpi = 96;
    engine::Rect safeArea{0, 0, 1280, 720};  // pixels, origin at the bottom left of the screen
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string version = DENTIST_VERSION;
    std::string appId = "com.quillomar.dentist";
    // The user is where the law asks apps to offer privacy options (as the consent SDK finds).
    bool regulatedRegion = false;
    // What the store's review flow does here: "completes" without showing, shows a "sheet", or
    // "fails".
    std::string storeReview = "completes";
    // What the renderer's textures may take, and the raster cache on disk.
    int textureBudgetMB = 64;
    int rasterCacheMB = 24;
};

class Device {
public:
    virtual ~Device() = default;
    virtual const DeviceFacts& facts() const = 0;
    // The network the device reaches now (facts().reachability), read afresh on each call.
    NetworkReachability reachability() const { return facts().reachability; }
    // Changes the reachability where the device can be told (a desktop playing a phone, a
    // script, a test); a real phone ignores it.
    virtual void SetReachability(NetworkReachability) {}

    // Raised on the main thread when the system runs low on memory.
    engine::Event<> onLowMemory;

    // The installed device; until one is installed (or after Set(nullptr)), a NullDevice.
    static Device& Get();
    static void Set(std::unique_ptr<Device> device);
};

}  // namespace platform
