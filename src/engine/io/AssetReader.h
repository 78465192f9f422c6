#pragma once
// Reads asset files. A backend installs one that reads where its platform keeps the assets
// (inside the package on Android); the default reads plain files.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AssetReader {
public:
    virtual ~AssetReader() = default;
    // A file (not a folder) at `path`.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // The whole file; none when it cannot be read.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
};

}  // namespace engine
