#pragma once
// Web images on a desktop. One worker thread takes the requests in order: a picture already in
// the disk cache (image_cache/ in the data folder) is used from there, so a later run shows it at
// once and without a network; otherwise it is fetched with libcurl (https, or plain http from
// this machine; a time-out and a size cap), decoded through the engine's image codec (PNG, JPEG,
// WebP, whatever SDL_image reads), and only then written to the cache. A cache file is named by
// a hash of the address, so no part of an address ever becomes a path. Decoded pictures are kept
// in memory for the run, and so are failures, so a picture asked for again answers at once.
// Every answer is posted to the main thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "HttpTransport.h"
#include "engine/io/FileCaps.h"
#include "platform/ImageCache.h"

namespace engine {
class ImageCodec;
}

namespace platform {

class DesktopImageCache : public ImageCache {
public:
    struct Options {
        std::filesystem::path dataFolder;  // empty: the preferences' folder
        HttpLimits limits{10, engine::FileCaps::kPicture, false};
        int maxSide = 4096;  // a wider or taller picture is refused before it is decoded
        // Larger pictures are scaled down to this many pixels a side as they are decoded;
        // 0: the screen's shorter side when asked, as no picture is drawn larger.
        int shownSide = 0;
        // Decoded pictures kept for the run beyond those in use; the least recently asked for
        // go first.
        size_t memoryBytes = engine::FileCaps::kDecodedPictures;
        // The cache folder's size; the least recently used files go first.
        size_t diskBytes = engine::FileCaps::kImageCache;
    };
    static constexpr int kMinShownSide = 256;
    static constexpr const char* kCacheFolder = "image_cache";

    explicit DesktopImageCache(Options options);
    // Stops the transfer under way and waits for the worker; answers not yet given are dropped.
    ~DesktopImageCache() override;

    void Load(std::string_view url, Done done) override;

    // The cache file's name for an address: 32 hex digits and ".img".
    static std::string CacheName(std::string_view url);

private:
    struct Job {
        std::string url;
        std::shared_ptr<engine::ImageCodec> codec;
        int shownSide = 0;
        std::optional<std::string> packaged;  // the packaged picture's bytes, read at the ask
    };
    // What the answers share with the service; touched on the main thread only.
    struct Answers {
        struct Known {
            Result result;
            size_t bytes = 0;  // of its decoded pixels
            uint64_t used = 0;
        };
        std::map<std::string, Known, std::less<>> known;
        size_t knownBytes = 0;
        uint64_t uses = 0;
        std::map<std::string, std::vector<Done>, std::less<>> waiting;

        // Remembers the answer for `url`, forgetting the pictures asked for least recently
        // while those remembered take more than `maxBytes`.
        void Keep(const std::string& url, const Result& result, size_t bytes, size_t maxBytes);
    };
    void Work();

    Options options_;
    std::filesystem::path folder_;
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace platform
