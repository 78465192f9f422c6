#include "DesktopImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "JsonLinesFile.h"
#include "engine/core/Drivers.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/io/File.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHeader.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace platform {

namespace {

using engine::Log;

std::string Hex(uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[size_t(i)] = digits[value & 15];
    return text;
}

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// What the worker makes of one address; the sprite itself is made on the main thread.
struct Produced {
    std::optional<engine::Bitmap> bitmap;
    std::string error;       // why there is no bitmap
    std::string cacheError;  // why a good picture could not be kept on disk
};

Produced Failure(std::string error) {
    Produced p;
    p.error = std::move(error);
    return p;
}

std::string TooBig(uint32_t width, uint32_t height, int maxSide) {
    return engine::Format("the picture is {0} by {1}, more than {2} a side", width, height,
                          maxSide);
}

// The picture in `bytes` at no more than `shownSide` a side, or why there is none. Its size is
// read from its header first: a decoder makes room for what the header claims.
Produced Decode(std::string_view bytes, engine::ImageCodec* codec, int maxSide, int shownSide) {
    if (!codec) return Failure("no image codec installed");
    auto header = engine::ImageHeader::Read(bytes);
    if (!header) return Failure("not a picture: no PNG, JPEG or WebP header with a size");
    if (header->width > uint32_t(maxSide) || header->height > uint32_t(maxSide))
        return Failure(TooBig(header->width, header->height, maxSide));
    std::string error;
    auto bitmap = codec->Decode(bytes, error);
    if (!bitmap) return Failure("not a picture: " + error);
    if (bitmap->width > maxSide || bitmap->height > maxSide)
        return Failure(TooBig(uint32_t(bitmap->width), uint32_t(bitmap->height), maxSide));
    Produced p;
    p.bitmap = bitmap->ShrunkToFit(shownSide);
    return p;
}

// The least recently used pictures leave the folder until it is within `maxBytes`.
void Trim(const std::filesystem::path& folder, uintmax_t maxBytes) {
    struct Entry {
        std::filesystem::file_time_type used;
        uintmax_t size;
        std::filesystem::path path;
    };
    std::vector<Entry> entries;
    uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code e;
        if (!entry.is_regular_file(e) || entry.path().extension() != ".img") continue;
        Entry kept{entry.last_write_time(e), entry.file_size(e), entry.path()};
        if (e) continue;
        total += kept.size;
        entries.push_back(std::move(kept));
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= maxBytes) break;
        if (std::filesystem::remove(entry.path, ec)) total -= entry.size;
    }
}

// A cache file's bytes when it is a regular file within the cap.
// The bytes of a packaged picture's asset, read on the main thread as every asset is.
std::optional<std::string> Packaged(std::string_view url) {
    if (!url.starts_with(ImageCache::kPackagedScheme)) return std::nullopt;
    auto asset = engine::Resources::Load(url.substr(ImageCache::kPackagedScheme.size()));
    if (!asset) return std::nullopt;
    return std::move(asset->bytes);
}

std::optional<std::string> ReadCached(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code ec;
    return engine::File::Read(path, maxBytes, ec);
}

// One address, on the worker: a packaged picture as it is, else the disk cache, then the network.
Produced Produce(const std::string& url, const std::optional<std::string>& packaged,
                 engine::ImageCodec* codec, int shownSide, const std::filesystem::path& folder,
                 const DesktopImageCache::Options& options, const std::atomic<bool>& stop) {
    if (url.starts_with(ImageCache::kPackagedScheme))
        return packaged ? Decode(*packaged, codec, options.maxSide, shownSide)
                        : Failure("no such packaged picture");
    auto file =
        folder.empty() ? std::filesystem::path() : folder / DesktopImageCache::CacheName(url);
    if (!file.empty()) {
        if (auto cached = ReadCached(file, options.limits.maxBytes)) {
            Produced fromDisk = Decode(*cached, codec, options.maxSide, shownSide);
            std::error_code ec;
            if (fromDisk.bitmap) {
                // Used now: the last to leave when the folder is trimmed.
                std::filesystem::last_write_time(file,
                                                 std::filesystem::file_time_type::clock::now(), ec);
                return fromDisk;
            }
            std::filesystem::remove(file, ec);  // broken: fetched anew below
        }
    }
    if (!IsFetchable(url, options.limits.allowHttp))
        return Failure("only https addresses are fetched (plain http from this machine)");
    HttpResult got = HttpGet(url, options.limits, stop);
    if (!got.ok) return Failure(got.error);
    Produced result = Decode(got.body, codec, options.maxSide, shownSide);
    if (!result.bitmap || file.empty()) return result;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!engine::File::Write(file, got.body, ec)) result.cacheError = ec.message();
    Trim(folder, options.diskBytes);
    return result;
}

}  // namespace

void DesktopImageCache::Answers::Keep(const std::string& url, const Result& result, size_t bytes,
                                      size_t maxBytes) {
    Known& entry = known[url];
    knownBytes = knownBytes - entry.bytes + bytes;
    entry = {result, bytes, ++uses};
    while (knownBytes > maxBytes) {
        auto oldest = known.end();
        for (auto it = known.begin(); it != known.end(); ++it)
            if (it->second.bytes > 0 && it->first != url &&
                (oldest == known.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == known.end()) break;
        knownBytes -= oldest->second.bytes;
        known.erase(oldest);
    }
}

DesktopImageCache::DesktopImageCache(Options options)
    : options_(std::move(options)), folder_(JsonLinesFile::DataFolder(options_.dataFolder)) {
    if (!folder_.empty()) folder_ /= kCacheFolder;
    worker_ = std::thread([this] {
        Work();
        // The codec reports errors through SDL, which keeps them per thread; this one is ours.
        SDL_TLSCleanup();
    });
}

DesktopImageCache::~DesktopImageCache() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

std::string DesktopImageCache::CacheName(std::string_view url) {
    // Two FNV-1a hashes with different starting points: 128 bits, enough that addresses of one
    // catalogue never share a file.
    return Hex(Fnv1a(url, 0xcbf29ce484222325ull)) + Hex(Fnv1a(url, 0x84222325cbf29ce4ull)) + ".img";
}

void DesktopImageCache::Load(std::string_view url, Done done) {
    if (auto known = answers_->known.find(url); known != answers_->known.end()) {
        known->second.used = ++answers_->uses;
        engine::MainThread::Post(
            [result = known->second.result, done = std::move(done)] { done(result); });
        return;
    }
    auto& waiting = answers_->waiting[std::string(url)];
    waiting.push_back(std::move(done));
    if (waiting.size() > 1) return;  // already on its way
    // No web picture is drawn wider than the screen's shorter side.
    int shownSide =
        options_.shownSide > 0
            ? options_.shownSide
            : std::max(kMinShownSide, std::min(engine::Screen::width(), engine::Screen::height()));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(
            {std::string(url), engine::Drivers::Get().images, shownSide, Packaged(url)});
    }
    wake_.notify_one();
}

void DesktopImageCache::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        auto produced = std::make_shared<Produced>(Produce(
            job.url, job.packaged, job.codec.get(), job.shownSide, folder_, options_, stop_));
        if (stop_) return;
        engine::MainThread::Post(
            [answers = answers_, url = job.url, produced, memoryBytes = options_.memoryBytes] {
                if (!produced->cacheError.empty())
                    Log::Warning("[ImageCache] cannot keep {0} on disk: {1}", Shown(url),
                                 produced->cacheError);
                Result result{nullptr, produced->error};
                size_t bytes = produced->bitmap ? produced->bitmap->bytes() : 0;
                if (produced->bitmap)
                    result.sprite =
                        engine::Sprite::FromBitmap(Shown(url), std::move(*produced->bitmap));
                answers->Keep(url, result, bytes, memoryBytes);
                auto node = answers->waiting.extract(url);
                if (node.empty()) return;
                for (auto& done : node.mapped()) done(result);
            });
    }
}

}  // namespace platform
