#pragma once
// Pictures for the screen on a browser page: the ones packaged with the game ("asset:NAME").
// Pictures of other sites are not fetched (their servers would have to allow this page), so the
// screens show their default picture for them, as offline.
#include "platform/ImageCache.h"

namespace platform {

class WebImageCache : public ImageCache {
public:
    void Load(std::string_view url, Done done) override;
};

}  // namespace platform
