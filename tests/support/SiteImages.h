#pragma once
// The pictures of the packaged catalogue, for tests: its packaged addresses are read from
// assets/crosspromo without the asset reader, so no test reaches the network; any other address
// fails. Answers come on the next main-thread turn, as the real
// service's do.
#include <string>

#include "platform/ImageCache.h"

namespace testing_support {

class SiteImages : public platform::ImageCache {
public:
    static constexpr const char* kHost = "asset:crosspromo/";
    static std::string Folder();

    void Load(std::string_view url, Done done) override;
};

}  // namespace testing_support
