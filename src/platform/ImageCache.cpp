/*
 * Holds the ServiceSlot accessors and the answer given when no image service is installed.
 */
#include "ImageCache.h"

#include "NullImageCache.h"
#include "ServiceSlot.h"
#include "engine/core/MainThread.h"

namespace platform {

void NullImageCache::Load(std::string_view, Done done) {
    // Posted rather than called here, so the caller gets its answer after Load returns.
    engine::MainThread::Post([done = std::move(done)] { done({nullptr, "no image service"}); });
}

ImageCache& ImageCache::Get() {
    return ServiceSlot<ImageCache, NullImageCache>::Get();
}

void ImageCache::Set(std::unique_ptr<ImageCache> service) {
    ServiceSlot<ImageCache, NullImageCache>::Set(std::move(service));
}

}  // namespace platform
