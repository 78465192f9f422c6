#pragma once
// The browser's storage under the data folder. The page mounts IndexedDB there and reads it in
// before the game starts (pre.js); files written afterwards live in memory until flushed, so
// every whole-file write (preferences, the consent answer, caches) is flushed at once. Flushes
// do not overlap: writes during one are flushed together after it.
namespace platform {

class WebStorage {
public:
    // From now on, every engine::File::Write is followed by a flush.
    static void FlushAfterEachWrite();
    // Starts a flush now (the page also flushes when it is hidden or closed).
    static void Flush();
};

}  // namespace platform
