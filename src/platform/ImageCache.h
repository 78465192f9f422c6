#pragma once
// Web images for the screen: downloads a picture once, keeps it on disk for later runs and in
// memory for this one, and hands it over decoded. The app installs the implementation at start-up
// (InstallServices). Called on the main thread; every answer comes later, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace platform {

class ImageCache {
public:
    struct Result {
        std::shared_ptr<engine::Sprite> sprite;  // null when the image could not be had
        std::string error;                       // why; empty on success
    };
    using Done = std::function<void(const Result&)>;

    // An address "asset:NAME" names a picture packaged with the game: read from the assets
    // folder, never from the network, so a first start offline shows it.
    static constexpr std::string_view kPackagedScheme = "asset:";

    virtual ~ImageCache() = default;

    // Asks for the image at `url`; `done` runs once, on a later main-thread turn.
    virtual void Load(std::string_view url, Done done) = 0;

    // The installed service; until one is installed (or after Set(nullptr)), a NullImageCache.
    static ImageCache& Get();
    static void Set(std::unique_ptr<ImageCache> service);
};

}  // namespace platform
