#pragma once
// Assets through SDL_RWops, which read plain files on a desktop and the files packed into the
// application on Android alike.
#include "engine/io/AssetReader.h"

namespace engine {

class SdlAssetReader : public AssetReader {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
};

}  // namespace engine
