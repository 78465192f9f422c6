/*
 * Serves picture requests from a local folder by swapping the address prefix for a path, answering
 * from a posted task.
 */
#include "SiteImages.h"

#include "engine/core/MainThread.h"

namespace testing_support {

std::string SiteImages::Folder() {
    return std::string(DENTIST_ASSETS_DIR) + "/crosspromo/";
}

void SiteImages::Load(std::string_view url, Done done) {
    // Copied because the posted task may outlive the characters behind the view.
    std::string address(url);
    engine::MainThread::Post([address, done = std::move(done)] {
        std::string host = kHost;
        // Refusing ".." keeps the joined path from climbing out of Folder().
        if (!address.starts_with(host) || address.find("..") != std::string::npos) {
            done({nullptr, "not a picture of the test site"});
            return;
        }
        auto sprite = engine::Sprite::FromFile(Folder() + address.substr(host.size()));
        done({sprite, sprite ? "" : "missing from the test site"});
    });
}

}  // namespace testing_support
