/*
 * Looks a packaged picture up by the part of the address after the scheme and hands `done` either
 * its sprite or an error text through the main thread's queue.
 */
#include "WebImageCache.h"

#include "engine/core/MainThread.h"
#include "engine/io/Resources.h"

namespace platform {

void WebImageCache::Load(std::string_view url, Done done) {
    Result result;
    if (!url.starts_with(kPackagedScheme)) {
        result.error = "a page shows only the pictures packaged with it";
    } else if (auto asset = engine::Resources::Resolve(url.substr(kPackagedScheme.size()), {})) {
        result.sprite = engine::Sprite::FromFile(*asset);
        if (!result.sprite) result.error = "not a picture";
    } else {
        result.error = "no such packaged picture";
    }
    // Captured by value, since both locals end with this call.
    engine::MainThread::Post([done = std::move(done), result] { done(result); });
}

}  // namespace platform
