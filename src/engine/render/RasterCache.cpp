#include "RasterCache.h"

#include <cstring>
#include <string>

#include "engine/io/File.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/WorkQueue.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'D', 'R', 'C', '1'};

struct Header {
    char magic[4];
    uint32_t width, height;
    uint32_t pad = 0;
    uint64_t checksum;
};
static_assert(sizeof(Header) == 24);
constexpr uint32_t kMaxSide = 16384;
// What a sound entry can be at most; anything else is no entry of ours.
constexpr size_t kMaxEntryBytes = sizeof(Header) + size_t(kMaxSide) * kMaxSide * 4;

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

uint64_t Hash(const void* data, size_t size) {
    // FNV-1a over bytes for the tail, over 64-bit words for the rest: fast on megabytes.
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = 1469598103934665603ull;
    size_t words = size / 8;
    for (size_t i = 0; i < words; ++i) {
        uint64_t w;
        std::memcpy(&w, bytes + i * 8, 8);
        h = (h ^ w) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (size_t i = words * 8; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

uint64_t Checksum(const Bitmap& b) {
    return Hash(b.pixels.data(), b.pixels.size() * sizeof(uint32_t));
}

// The entry's pixels, or none when it is absent or of another width (silently) or `damaged`
// (with a log line).
std::optional<Bitmap> ReadEntry(const std::filesystem::path& path, int width, bool& damaged) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::optional<std::string> bytes = File::Read(path, kMaxEntryBytes, error);
    Header h{};
    bool sound = bytes && bytes->size() >= sizeof h;
    if (sound) std::memcpy(&h, bytes->data(), sizeof h);
    size_t pixels = sound ? size_t(h.width) * h.height : 0;
    sound = sound && std::memcmp(h.magic, kMagic, 4) == 0 && h.width > 0 && h.height > 0 &&
            h.width <= kMaxSide && h.height <= kMaxSide && bytes->size() == sizeof h + pixels * 4;
    if (sound && int(h.width) != width) return std::nullopt;
    Bitmap b;
    if (sound) {
        b = {int(h.width), int(h.height), std::vector<uint32_t>(pixels)};
        std::memcpy(b.pixels.data(), bytes->data() + sizeof h, pixels * 4);
        sound = Checksum(b) == h.checksum;
    }
    if (sound) return b;
    damaged = true;
    Log::Warning("[RasterCache] ignoring the unreadable entry {0}; rasterising it again",
                 path.filename().string());
    return std::nullopt;
}

// Entries are written on a worker thread: syncing each to disk would stall frames.
WorkQueue& Writer() {
    static WorkQueue writer;
    return writer;
}

void WriteEntry(const std::filesystem::path& path, const Bitmap& b) {
    Header h{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
             uint32_t(b.width),
             uint32_t(b.height),
             0,
             Checksum(b)};
    std::string bytes(sizeof h + b.pixels.size() * 4, '\0');
    std::memcpy(bytes.data(), &h, sizeof h);
    std::memcpy(bytes.data() + sizeof h, b.pixels.data(), b.pixels.size() * 4);
    Writer().Post([path, bytes = std::move(bytes)] {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (!File::Write(path, bytes, error))
            Log::Warning("[RasterCache] cannot keep {0}: {1}", path.filename().string(),
                         error.message());
    });
}

}  // namespace

void RasterCache::SetFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& RasterCache::folder() {
    return Folder();
}

void RasterCache::Flush() {
    Writer().Drain();
}

std::filesystem::path RasterCache::EntryPath(std::string_view document) {
    return Folder() / Format("{0}.px", Hash(document.data(), document.size()));
}

bool RasterCache::Known(std::string_view document) {
    std::error_code error;
    return !Folder().empty() && std::filesystem::exists(EntryPath(document), error);
}

std::optional<Bitmap> RasterCache::Get(std::string_view document, int width, bool settled,
                                       const std::function<std::optional<Bitmap>()>& rasterise) {
    if (Folder().empty()) return rasterise();
    std::filesystem::path path = EntryPath(document);
    bool damaged = false;
    if (std::optional<Bitmap> kept = ReadEntry(path, width, damaged)) return kept;
    bool replace = settled || damaged || !Known(document);
    std::optional<Bitmap> made = rasterise();
    if (made && replace) WriteEntry(path, *made);
    return made;
}

}  // namespace engine
