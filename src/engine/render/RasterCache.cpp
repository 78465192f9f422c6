/*
 * Looks a picture up in an index held in memory, reads and checks its file on the caller's thread,
 * and on a miss rasterises it and queues the packed result for one writer thread. The index mutex
 * guards the entries, their byte total and the clock that orders them by use; it is let go before
 * any entry is read, written or deleted. The writer adds an entry to the index only once its file
 * is written, so SetFolder and Prune drain the writer before they work on the index.
 */
#include "RasterCache.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/io/File.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/WorkQueue.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Unpack refuses a file that starts with anything else, so a change to the layout below needs a
// new value here.
constexpr char kMagic[4] = {'D', 'R', 'C', '2'};
constexpr const char* kExtension = ".rc";
constexpr const char* kOldExtension = ".px";  // uncompressed, one width per drawing

// Copied to and from the file as raw bytes, so the order and size of the fields are the file
// format.
struct Header {
    char magic[4];
    uint32_t width, height;
    uint32_t packed;  // bytes of compressed pixels after the header
    uint64_t checksum;
};
// 4 + 4 + 4 + 4 + 8 bytes: the fields leave no padding, whose bytes would otherwise end up in the
// file.
static_assert(sizeof(Header) == 24);
constexpr uint32_t kMaxSide = 4096;

// Names documents and checks pixels. File names are built from it, so a change to the arithmetic
// makes every stored entry miss. 20 bytes are taken as two words and then four single bytes.
uint64_t Hash(const void* data, size_t size) {
    // FNV-1a over bytes for the tail, over 64-bit words for the rest: fast on megabytes.
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = 1469598103934665603ull;
    size_t words = size / 8;
    for (size_t i = 0; i < words; ++i) {
        uint64_t w;
        // Copied rather than cast, since the data need not be aligned for 64-bit reads.
        std::memcpy(&w, bytes + i * 8, 8);
        h = (h ^ w) * 1099511628211ull;
        // A multiplication carries only upwards, so the high bits are folded back down to reach
        // the low ones.
        h ^= h >> 29;
    }
    for (size_t i = words * 8; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

// Taken over the unpacked pixels, so it also catches a file that decompresses without an error to
// the wrong picture.
uint64_t Checksum(const Bitmap& b) {
    return Hash(b.pixels.data(), b.pixels.size() * sizeof(uint32_t));
}

uint64_t DocumentHash(std::string_view document) {
    return Hash(document.data(), document.size());
}

// An entry's name: "<document hash>-<width>.rc".
std::string EntryName(uint64_t document, int width) {
    return Format("{0}-{1}{2}", document, width, kExtension);
}

struct Entry {
    uint64_t document = 0;
    int width = 0;
    size_t bytes = 0;
    int64_t used = 0;  // larger is more recent
};

// What the folder holds, kept in memory so that look-ups and the cap touch no disk.
struct Index {
    // Guards the fields below. Put, Remove and OverCap do not lock it themselves: the caller must
    // hold it already.
    std::mutex mutex;
    fs::path folder;
    size_t cap = RasterCache::kDefaultCapBytes;
    std::map<std::string, Entry> entries;  // by file name
    size_t bytes = 0;
    int64_t clock = 0;
    std::set<std::pair<uint64_t, int>> usedThisRun;  // (document, width)

    // The old entry goes first, or its bytes would count twice: replacing 5000 bytes with 6000
    // must add 1000.
    void Put(const std::string& name, Entry entry) {
        Remove(name);
        bytes += entry.bytes;
        entries[name] = entry;
    }
    void Remove(const std::string& name) {
        auto it = entries.find(name);
        if (it == entries.end()) return;
        bytes -= it->second.bytes;
        entries.erase(it);
    }
    // The names to delete so the folder fits the cap, oldest first, `keep` aside.
    std::vector<std::string> OverCap(const std::string& keep) {
        // Sorted by the clock value of the last use. With a cap of 24 MB and 25 MB held, dropping
        // an oldest entry of 2 MB is enough and the loop stops at 23. The names leave the index
        // here, but deleting the files is left to the caller, outside the lock. When `keep` alone
        // is larger than the cap, the total stays above it.
        std::vector<std::pair<int64_t, std::string>> byAge;
        for (const auto& [name, e] : entries)
            if (name != keep) byAge.emplace_back(e.used, name);
        std::sort(byAge.begin(), byAge.end());
        std::vector<std::string> gone;
        for (const auto& [used, name] : byAge) {
            if (bytes <= cap) break;
            Remove(name);
            gone.push_back(name);
        }
        return gone;
    }
};

Index& I() {
    // Never destroyed: the writer may still run while the program exits.
    static Index& index = *new Index;
    return index;
}

// Entries are written on a worker thread: compressing and syncing would stall frames.
WorkQueue& Writer() {
    static WorkQueue writer;
    return writer;
}

// Errors are passed over: a file that could not be removed is found again by the next SetFolder on
// this folder.
void Delete(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::error_code ec;
        fs::remove(folder / name, ec);
    }
}

// "<hash>-<width>.rc" read back; none for any other name.
std::optional<Entry> ParseName(const fs::path& file) {
    // "12-96.rc" gives document 12 at width 96. Both numbers must reach exactly to the dash and to
    // the end, so "12a-96.rc" is none of ours and is left alone.
    if (file.extension() != kExtension) return std::nullopt;
    std::string stem = file.stem().string();
    size_t dash = stem.find('-');
    if (dash == std::string::npos) return std::nullopt;
    Entry e;
    const char* end = stem.data() + stem.size();
    auto hash = std::from_chars(stem.data(), stem.data() + dash, e.document);
    auto width = std::from_chars(stem.data() + dash + 1, end, e.width);
    if (hash.ptr != stem.data() + dash || width.ptr != end || e.width <= 0) return std::nullopt;
    return e;
}

// The largest file an entry can be: its pixels at the widest side, not compressed at all.
size_t MaxEntryBytes() {
    // compressBound allows for pixels that do not shrink: 4096 x 4096 x 4 is 67,108,864 bytes,
    // plus a little overhead.
    return sizeof(Header) + compressBound(uLong(kMaxSide) * kMaxSide * 4);
}

std::optional<Bitmap> Unpack(const std::string& bytes) {
    Header h{};
    if (bytes.size() < sizeof h) return std::nullopt;
    std::memcpy(&h, bytes.data(), sizeof h);
    // The sides are checked before the bitmap is made, so a damaged header cannot ask for more
    // than 64 MiB of pixels. The exact file size catches a file cut short or with bytes added.
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.width == 0 || h.height == 0 ||
        h.width > kMaxSide || h.height > kMaxSide || bytes.size() != sizeof h + h.packed)
        return std::nullopt;
    Bitmap b{int(h.width), int(h.height), std::vector<uint32_t>(size_t(h.width) * h.height)};
    uLongf unpacked = uLongf(b.pixels.size() * 4);
    int z = uncompress(reinterpret_cast<Bytef*>(b.pixels.data()), &unpacked,
                       reinterpret_cast<const Bytef*>(bytes.data() + sizeof h), uLong(h.packed));
    // uncompress also succeeds on a stream that holds fewer bytes than the bitmap has room for, so
    // the count is compared too.
    if (z != Z_OK || unpacked != b.pixels.size() * 4 || Checksum(b) != h.checksum)
        return std::nullopt;
    return b;
}

std::string Pack(const Bitmap& b) {
    // Room for the worst case; the string is cut to the real size at the end.
    uLongf packed = compressBound(uLong(b.pixels.size() * 4));
    std::string bytes(sizeof(Header) + packed, '\0');
    int z = compress2(reinterpret_cast<Bytef*>(bytes.data() + sizeof(Header)), &packed,
                      reinterpret_cast<const Bytef*>(b.pixels.data()), uLong(b.pixels.size() * 4),
                      Z_BEST_SPEED);
    // An empty string means failure, and WriteEntry then stores nothing.
    if (z != Z_OK) return {};
    // Filled in after compressing, since only then is `packed` the real length.
    Header h{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
             uint32_t(b.width),
             uint32_t(b.height),
             uint32_t(packed),
             Checksum(b)};
    std::memcpy(bytes.data(), &h, sizeof h);
    bytes.resize(sizeof h + packed);
    return bytes;
}

// The entry's pixels; none when there is none (silently) or it is damaged (with a log line, and
// it leaves the index so that it is written again).
std::optional<Bitmap> ReadEntry(const fs::path& folder, const std::string& name) {
    {
        // The lock covers only the look-up, so other threads need not wait for the disk and the
        // unpacking.
        Index& index = I();
        std::lock_guard lock(index.mutex);
        auto it = index.entries.find(name);
        if (it == index.entries.end()) return std::nullopt;
        it->second.used = ++index.clock;
    }
    std::error_code error;
    size_t cap = MaxEntryBytes();
    std::optional<std::string> bytes = File::Read(folder / name, cap, error);
    std::optional<Bitmap> b = bytes ? Unpack(*bytes) : std::nullopt;
    if (b) {
        // The file's time is its place in the order of use for later runs.
        Writer().Post([path = folder / name] { File::Touch(path); });
        return b;
    }
    Log::Warning("[RasterCache] ignoring the unreadable entry {0} ({1}); rasterising it again",
                 name, bytes ? "damaged" : File::Why(error, cap));
    std::lock_guard lock(I().mutex);
    I().Remove(name);
    return std::nullopt;
}

// Whether a file of `bytes` may be written to `folder` and still leave the reserve free.
bool Room(const fs::path& folder, size_t bytes) {
    // When the free space cannot be told, the answer is no. A 1 MiB entry needs 9 MiB free.
    std::optional<uintmax_t> left = File::SpaceLeft(folder);
    return left && *left >= bytes + RasterCache::kReserveBytes;
}

// Packed here, so that only the small packed bytes wait for the writer.
void WriteEntry(const fs::path& folder, const std::string& name, Entry entry, const Bitmap& b) {
    std::string bytes = Pack(b);
    if (bytes.empty()) return;
    // The job holds its own copies of the folder, name and entry, as it may run long after the
    // caller has returned.
    Writer().Post([folder, name, entry, bytes = std::move(bytes)]() mutable {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!Room(folder, bytes.size())) return;
        if (!File::Write(folder / name, bytes, error)) {
            Log::Warning("[RasterCache] cannot keep {0}: {1}", name, error.message());
            return;
        }
        Index& index = I();
        std::vector<std::string> gone;
        {
            std::lock_guard lock(index.mutex);
            // The index may have moved to another folder since the job was posted; this file must
            // not be counted there.
            if (index.folder != folder) return;
            entry.bytes = bytes.size();
            entry.used = ++index.clock;
            index.Put(name, entry);
            // The entry just written is kept aside, so it cannot push itself out.
            gone = index.OverCap(name);
        }
        Delete(folder, gone);
    });
}

}  // namespace

void RasterCache::SetFolder(fs::path folder, size_t capBytes) {
    // Jobs still waiting belong to the old folder and must finish while the index still describes
    // it.
    Flush();
    Index& index = I();
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::vector<std::string> old;
    std::error_code ec;
    std::map<std::string, Entry> entries;
    // A folder that cannot be opened sets `ec` and gives no files, so the index starts empty.
    for (const auto& file : fs::directory_iterator(folder, ec)) {
        std::string name = file.path().filename().string();
        if (file.path().extension() == kOldExtension) old.push_back(name);
        std::optional<Entry> e = ParseName(file.path());
        if (!e) continue;
        std::error_code statError;
        bool regular = file.is_regular_file(statError);
        e->bytes = regular ? size_t(file.file_size(statError)) : 0;
        if (!regular || e->bytes > MaxEntryBytes()) {
            // Never opened: a pipe would block the start and a huge file take its memory.
            Log::Warning("[RasterCache] ignoring the unreadable entry {0} ({1}); dropping it", name,
                         regular ? "it is too large" : "it is not a regular file");
            old.push_back(name);
            continue;
        }
        found.emplace_back(file.last_write_time(statError), name);
        entries[name] = *e;
    }
    Delete(folder, old);
    // Oldest file first. The clock then numbers them in that order, which carries the order of use
    // over from earlier runs; ReadEntry touches files for this.
    std::sort(found.begin(), found.end());
    std::vector<std::string> gone;
    {
        std::lock_guard lock(index.mutex);
        index.folder = std::move(folder);
        index.cap = capBytes;
        index.entries.clear();
        index.bytes = 0;
        index.usedThisRun.clear();
        for (const auto& [time, name] : found) {
            entries[name].used = ++index.clock;
            index.Put(name, entries[name]);
        }
        gone = index.OverCap({});
    }
    // `folder` was moved into the index above, so the path is read from there.
    Delete(index.folder, gone);
}

const fs::path& RasterCache::folder() {
    return I().folder;
}

void RasterCache::Flush() {
    Writer().Drain();
}

size_t RasterCache::bytes() {
    std::lock_guard lock(I().mutex);
    return I().bytes;
}

fs::path RasterCache::EntryPath(std::string_view document, int width) {
    return I().folder / EntryName(DocumentHash(document), width);
}

bool RasterCache::Known(std::string_view document) {
    Index& index = I();
    std::lock_guard lock(index.mutex);
    if (index.folder.empty()) return false;
    // Names are sorted, so the first one not below "12-" has that prefix if any name does. The
    // dash keeps document 12 from matching "123-96.rc".
    std::string prefix = Format("{0}-", DocumentHash(document));
    auto it = index.entries.lower_bound(prefix);
    return it != index.entries.end() && it->first.starts_with(prefix);
}

std::optional<Bitmap> RasterCache::Get(std::string_view document, int width,
                                       const std::function<std::optional<Bitmap>()>& rasterise) {
    fs::path folder;
    uint64_t hash = DocumentHash(document);
    {
        Index& index = I();
        std::lock_guard lock(index.mutex);
        folder = index.folder;
        // Noted for hits and misses alike, because Prune keeps just the widths found here.
        if (!folder.empty()) index.usedThisRun.emplace(hash, width);
    }
    if (folder.empty()) return rasterise();
    std::string name = EntryName(hash, width);
    // The lock is not held from here on, so two threads that miss the same entry at once both
    // rasterise it, and the later write replaces the earlier.
    if (std::optional<Bitmap> kept = ReadEntry(folder, name)) return kept;
    std::optional<Bitmap> made = rasterise();
    // Unpack turns away sides over 4096, so a larger picture is returned but not stored.
    if (made && made->width > 0 && made->width <= int(kMaxSide) && made->height <= int(kMaxSide))
        WriteEntry(folder, name, {hash, width, 0, 0}, *made);
    return made;
}

void RasterCache::Prune() {
    // Entries still waiting to be written would otherwise enter the index after the comparison and
    // escape it.
    Flush();
    Index& index = I();
    std::vector<std::string> gone;
    {
        std::lock_guard lock(index.mutex);
        std::set<uint64_t> drawn;
        for (const auto& [document, width] : index.usedThisRun) drawn.insert(document);
        // If a drawing was used at 96 and 128 and also has an entry at 64, the 64 goes. A drawing
        // not used at all in this run keeps all its widths.
        for (const auto& [name, e] : index.entries)
            if (drawn.count(e.document) && !index.usedThisRun.count({e.document, e.width}))
                gone.push_back(name);
        // Removed after the loop, since erasing an entry would invalidate the iterator walking
        // over it.
        for (const std::string& name : gone) index.Remove(name);
    }
    Delete(index.folder, gone);
}

}  // namespace engine
