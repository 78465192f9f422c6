#pragma once
// How large each kind of local file may be, in one place: what a reader accepts and what a file
// that keeps growing is cut back to.
#include <cstddef>

namespace engine {

struct FileCaps {
    // A JSON document: the remote configuration and its cache, a device or ad profile.
    static constexpr size_t kDocument = 4 << 20;
    // The preferences.
    static constexpr size_t kPrefs = 1 << 20;
    // A small state file such as the consent answer.
    static constexpr size_t kState = 64 << 10;
    // An input script.
    static constexpr size_t kScript = 4 << 20;
    // One web picture, downloaded or in the image cache.
    static constexpr size_t kPicture = 2 << 20;
    // The whole image cache folder; the least recently used pictures go first.
    static constexpr size_t kImageCache = 32 << 20;
    // Decoded web pictures kept in memory for the run.
    static constexpr size_t kDecodedPictures = 64 << 20;
    // A JSON-lines trace (ads, analytics, attribution): past this it is moved to "<name>.1",
    // replacing the one before, and started afresh.
    static constexpr size_t kTrace = 4 << 20;
    // The log file: past this its lines move to "<name>.1", replacing the one before.
    static constexpr size_t kLog = 16 << 20;
};

}  // namespace engine
