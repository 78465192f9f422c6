#pragma once
// Web images until a service is installed: none loads, and the answer still comes later.
#include "ImageCache.h"

namespace platform {

class NullImageCache : public ImageCache {
public:
    void Load(std::string_view url, Done done) override;
};

}  // namespace platform
