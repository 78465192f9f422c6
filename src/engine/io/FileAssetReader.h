#pragma once
// Assets as plain files, through the standard library.
#include "engine/io/AssetReader.h"

namespace engine {

class FileAssetReader : public AssetReader {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path) override;
};

}  // namespace engine
