#include "FileAssetReader.h"

#include <fstream>
#include <sstream>

namespace engine {

bool FileAssetReader::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> FileAssetReader::Read(const std::filesystem::path& path) {
    // A folder opens as a file here, and reads as an empty one.
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace engine
