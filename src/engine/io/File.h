#pragma once
// Whole files in the data folder: read at once, and replaced atomically so that a crash or a full
// disk never leaves half a file where a whole one was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class File {
public:
    // The bytes of a regular file of at most `maxBytes` (a cap of FileCaps); none when it cannot
    // be opened or read, is no regular file (a pipe would block, a device may never end) or is
    // larger, and `error` says why (ReadError() for the last two).
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes,
                                           std::error_code& error);
    enum class Refused { NotRegular = 1, TooLarge };
    static std::error_code ReadError(Refused why);
    // Why a Read with that cap failed, for a log line: "it is larger than 1024 bytes", ...
    static std::string Why(const std::error_code& error, size_t maxBytes);

    // Puts `bytes` in place of the file: writes them to a new temporary file of a name no one
    // else uses beside it, syncs them to disk, renames the temporary file over the old one and
    // syncs the folder. On failure the old file is left as it was, no temporary file stays
    // behind, and `error` says why. Safe to call from any thread and any process.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::error_code& error);

    // Called after each successful Write, on the thread that wrote, with the file's path: a
    // browser keeps files in its storage only once told to. Set at start-up, before any write.
    static void SetOnWritten(std::function<void(const std::filesystem::path&)> written);

    // Adds `bytes` at the end of the file, creating it. A write that fails part way is cut off
    // again, so the file keeps only what earlier appends wrote whole.
    static bool Append(const std::filesystem::path& path, std::string_view bytes,
                       std::error_code& error);

    // Holds a folder for one process at a time, until destroyed.
    class Lock {
    public:
        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&& other) noexcept;
        ~Lock();

    private:
        friend class File;
        explicit Lock(int fd) : fd_(fd) {}
        int fd_ = -1;
    };
    // None when another holder has `lockFile`, or it cannot be made; `error` says why.
    static std::optional<Lock> TryLock(const std::filesystem::path& lockFile,
                                       std::error_code& error);

    // Removes the temporary files that writes cut short by a crash left in `folder`. Only for
    // the holder of the folder's lock: another process's temporary files are in use.
    static void RemoveTemporaries(const std::filesystem::path& folder);

    // Sets the file's modification time to now, as a write would.
    static void Touch(const std::filesystem::path& path);
    // The bytes the disk of `folder` has free for us; none when it cannot be told.
    static std::optional<uintmax_t> SpaceLeft(const std::filesystem::path& folder);

    // Makes Write stop after syncing the temporary file, as a crash before the rename would.
    static void SetFailBeforeRenameForTest(bool fail);
    // Makes writes fail as on a full disk once `bytes` more have been written; none lifts it.
    static void SetSpaceLeftForTest(std::optional<size_t> bytes);
};

}  // namespace engine
