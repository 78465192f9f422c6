#include "File.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Writers of one file share its temporary file, so writes take turns.
std::mutex writing;
std::atomic<bool> failBeforeRename{false};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// POSIX from here on, which Android has too. The bytes are on disk before the rename makes them
// the file; a temporary file that could not be written whole is removed.
bool WriteSynced(const fs::path& path, std::string_view bytes, std::error_code& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = LastError();
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
              std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (!ok) error = LastError();
    if (std::fclose(file) != 0 && ok) {
        error = LastError();
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// Syncing the folder makes the rename itself last. Some file systems cannot sync a folder; the
// new file is in place by then either way.
void SyncFolder(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> File::Read(const fs::path& path, std::error_code& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 14];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    const bool failed = std::ferror(file);
    error = failed ? LastError() : std::error_code();
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool File::Write(const fs::path& path, std::string_view bytes, std::error_code& error) {
    std::lock_guard lock(writing);
    fs::path temporary = path;
    temporary += ".tmp";
    if (!WriteSynced(temporary, bytes, error)) return false;
    if (failBeforeRename) {
        error = std::make_error_code(std::errc::interrupted);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = LastError();
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    error.clear();
    return true;
}

void File::SetFailBeforeRenameForTest(bool fail) {
    failBeforeRename = fail;
}

}  // namespace engine
