#include "SdlAssetReader.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {

struct Closer {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using Stream = std::unique_ptr<SDL_RWops, Closer>;

Stream OpenFile(const std::filesystem::path& path) {
    // Folders open as files on some systems; a packaged asset is never a folder on disk.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return nullptr;
    return Stream(SDL_RWFromFile(path.string().c_str(), "rb"));
}

}  // namespace

bool SdlAssetReader::Exists(const std::filesystem::path& path) {
    return OpenFile(path) != nullptr;
}

std::optional<std::string> SdlAssetReader::Read(const std::filesystem::path& path) {
    Stream rw = OpenFile(path);
    if (!rw) return std::nullopt;
    std::string bytes;
    Sint64 size = SDL_RWsize(rw.get());
    if (size > 0) bytes.reserve(size_t(size));
    char chunk[16384];
    while (size_t got = SDL_RWread(rw.get(), chunk, 1, sizeof chunk)) bytes.append(chunk, got);
    return bytes;
}

}  // namespace engine
