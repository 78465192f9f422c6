#pragma once
// The web pictures of the packaged catalogue, for tests: addresses under the catalogue's picture
// host are read from the hand server's folder (tools/crosspromo/site), so no test reaches the
// network; any other address fails. Answers come on the next main-thread turn, as the real
// service's do.
#include <string>

#include "platform/ImageCache.h"

namespace testing_support {

class SiteImages : public platform::ImageCache {
public:
    static constexpr const char* kHost = "https://cdn.orbeno.example/crosspromo/";
    static std::string Folder();

    void Load(std::string_view url, Done done) override;
};

}  // namespace testing_support
