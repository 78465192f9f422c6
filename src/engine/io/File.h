#pragma once
// Whole files in the data folder: read at once, and replaced atomically so that a crash or a full
// disk never leaves half a file where a whole one was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class File {
public:
    // The bytes of the file; none when it cannot be opened or read, and `error` says why.
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::error_code& error);

    // Puts `bytes` in place of the file: writes them to "<name>.tmp" beside it, syncs them to
    // disk, renames the temporary file over the old one and syncs the folder. On failure the old
    // file is left as it was, no temporary file stays behind, and `error` says why. Safe to call
    // from any thread.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::error_code& error);

    // Makes Write stop after syncing the temporary file, as a crash before the rename would.
    static void SetFailBeforeRenameForTest(bool fail);
};

}  // namespace engine
