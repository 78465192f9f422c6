#include "File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kTemporaryAttempts = 100;

std::atomic<bool> failBeforeRename{false};
std::mutex spaceMutex;
std::optional<size_t> spaceLeft;
std::atomic<unsigned> temporaryCount{0};
std::function<void(const fs::path&)> onWritten;

// Has to run right after the failed call, before another call changes errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// What the injected full disk lets through of `size` bytes.
size_t Allowed(size_t size) {
    std::lock_guard lock(spaceMutex);
    if (!spaceLeft) return size;
    // With 10 bytes left, a request for 16 gets 10. WriteAll writes those, asks again, gets 0 and
    // reports a full disk, so callers meet a partly written file.
    size_t allowed = std::min(size, *spaceLeft);
    *spaceLeft -= allowed;
    return allowed;
}

// POSIX from here on, which Android has too.
bool WriteAll(int fd, std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        size_t allowed = Allowed(bytes.size());
        if (allowed == 0) {
            error = std::make_error_code(std::errc::no_space_on_device);
            return false;
        }
        ssize_t n = ::write(fd, bytes.data(), allowed);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = LastError();
            return false;
        }
        // write may take fewer bytes than it was given; the rest goes in the next round.
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Closes in either case but keeps the first error: a failing close is reported just when all went
// well before it.
bool Close(int fd, bool ok, std::error_code& error) {
    if (::close(fd) != 0 && ok) {
        error = LastError();
        return false;
    }
    return ok;
}

// Whether `name` ends the way CreateTemporary names files: ".tmp-<pid>-<count>".
bool IsTemporaryName(std::string_view name) {
    // In "save.tmp-412-7" the tail is "412-7", and both sides of the dash are digits.
    // "save.tmp-old" has no dash in its tail and is left alone.
    size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos) return false;
    std::string_view tail = name.substr(at + 5);
    size_t dash = tail.find('-');
    auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(tail.substr(0, dash)) &&
           digits(tail.substr(dash + 1));
}

// A new file beside `path` that nobody else has: created exclusively, so neither another
// writer's temporary file nor a link planted at the name is ever written through.
int CreateTemporary(const fs::path& path, fs::path& temporary, std::error_code& error) {
    // The process id keeps processes apart and the atomic count keeps threads apart. A name can
    // still be taken, say by a leftover of an earlier process with the same id; EEXIST then moves
    // on to the next count, while another error ends the loop.
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCount++);
        int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) error = LastError();
            return fd;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return -1;
}

// The bytes are on disk before the rename makes them the file; a temporary file that could not
// be written whole is removed.
bool WriteSynced(const fs::path& path, fs::path& temporary, std::string_view bytes,
                 std::error_code& error) {
    int fd = CreateTemporary(path, temporary, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes, error);
    if (ok && ::fsync(fd) != 0) {
        error = LastError();
        ok = false;
    }
    ok = Close(fd, ok, error);
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// Syncing the folder makes the rename itself last. Some file systems cannot sync a folder; the
// new file is in place by then either way.
void SyncFolder(const fs::path& path) {
    // A bare file name has no parent path; its folder is the current one.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

class RefusedCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int value) const override {
        return File::Refused(value) == File::Refused::NotRegular ? "it is not a regular file"
                                                                 : "it is too large";
    }
};

const std::error_category& ReadCategory() {
    static const RefusedCategory category;
    return category;
}

// The whole of an open regular file, checked on the opened file itself so that nothing can be
// swapped in between the check and the read; one byte past the cap is enough to refuse a file
// that grows while it is read.
std::optional<std::string> ReadOpened(int fd, size_t maxBytes, std::error_code& error) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);  // as reading it would say
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = File::ReadError(File::Refused::NotRegular);
        return std::nullopt;
    }
    if (uintmax_t(info.st_size) > maxBytes) {
        error = File::ReadError(File::Refused::TooLarge);
        return std::nullopt;
    }
    std::string bytes(size_t(info.st_size) + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) {
                error = File::ReadError(File::Refused::TooLarge);
                return std::nullopt;
            }
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = LastError();
            return std::nullopt;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::optional<std::string> File::Read(const fs::path& path, size_t maxBytes,
                                      std::error_code& error) {
    // Not blocking, so that opening a pipe with no writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadOpened(fd, maxBytes, error);
    ::close(fd);
    if (bytes) error.clear();
    return bytes;
}

std::error_code File::ReadError(Refused why) {
    return {int(why), ReadCategory()};
}

std::string File::Why(const std::error_code& error, size_t maxBytes) {
    if (error == ReadError(Refused::TooLarge))
        return "it is larger than " + std::to_string(maxBytes) + " bytes";
    return error.message();
}

bool File::Write(const fs::path& path, std::string_view bytes, std::error_code& error) {
    fs::path temporary;
    if (!WriteSynced(path, temporary, bytes, error)) return false;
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
    if (onWritten) onWritten(path);
    return true;
}

void File::SetOnWritten(std::function<void(const fs::path&)> written) {
    onWritten = std::move(written);
}

bool File::Append(const fs::path& path, std::string_view bytes, std::error_code& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    // The size before the append is where a failed write is cut back to. If it cannot be read,
    // nothing is written.
    struct stat before {};
    bool ok = ::fstat(fd, &before) == 0;
    if (!ok) error = LastError();
    if (ok && !WriteAll(fd, bytes, error)) {
        ok = false;
        (void)::ftruncate(fd, before.st_size);  // best effort: the error is already known
    }
    if (!Close(fd, ok, error)) return false;
    error.clear();
    return true;
}

// The source is left with -1, so its destructor closes nothing.
File::Lock::Lock(Lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// Swapping hands this object's old lock to `other`, which holds it until its own destruction.
File::Lock& File::Lock::operator=(Lock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

File::Lock::~Lock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

std::optional<File::Lock> File::TryLock(const fs::path& lockFile, std::error_code& error) {
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to this open of
    // the file, so a second TryLock within the same process fails too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = LastError();
        ::close(fd);
        return std::nullopt;
    }
    error.clear();
    return Lock(fd);
}

void File::Touch(const fs::path& path) {
    // The kernel's clock, which writes stamp files with: the order of uses and writes agrees.
    (void)::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

std::optional<uintmax_t> File::SpaceLeft(const fs::path& folder) {
    {
        std::lock_guard lock(spaceMutex);
        if (spaceLeft) return *spaceLeft;
    }
    std::error_code ec;
    fs::space_info space = fs::space(folder, ec);
    if (ec) return std::nullopt;
    return space.available;
}

void File::SetFailBeforeRenameForTest(bool fail) {
    failBeforeRename = fail;
}

void File::SetSpaceLeftForTest(std::optional<size_t> bytes) {
    std::lock_guard lock(spaceMutex);
    spaceLeft = bytes;
}

void File::RemoveTemporaries(const fs::path& folder) {
    // A folder that cannot be opened sets ec and gives an end iterator, so the loop does not run.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!IsTemporaryName(entry.path().filename().string())) continue;
        // A failed removal is ignored, and the scan goes on to the next entry.
        std::error_code removed;
        fs::remove(entry.path(), removed);
    }
}

}  // namespace engine
