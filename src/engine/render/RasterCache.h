#pragma once
// Vector images rasterised in earlier runs, kept in a folder of the data folder: one compressed
// file per document and width, named by a hash of the document (an edited drawing misses and
// is rasterised afresh) and the width. The folder is capped by bytes: past the cap the entries
// used longest ago go first, and at the end of a run a drawing's entries at widths the run no
// longer used go too. An entry that does not read back whole and intact (or is no regular file,
// or is larger than an entry can be) is ignored, with a log line, and written again. Entries
// never take the last free space of the disk, which the saves need. Off until a folder is set.
//
// Rasterised at run time rather than at build time because the widths follow the screen, which
// may have any shape and size.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class RasterCache {
public:
    static constexpr size_t kDefaultCapBytes = 24 << 20;
    // Free space an entry always leaves on the disk, for the saves.
    static constexpr size_t kReserveBytes = 8 << 20;

    // Where entries live and how many bytes they may take together; an empty folder turns the
    // cache off. Drops entries of an older format, and the oldest entries past the cap.
    static void SetFolder(std::filesystem::path folder, size_t capBytes = kDefaultCapBytes);
    static const std::filesystem::path& folder();

    // `document` rasterised `width` pixels wide: the stored entry, or what `rasterise` gives,
    // stored for the next run. Any thread.
    static std::optional<Bitmap> Get(std::string_view document, int width,
                                     const std::function<std::optional<Bitmap>()>& rasterise);
    // Whether the document has an entry, at any width: it rasterised before.
    static bool Known(std::string_view document);

    // Waits until the entries made so far are written (they are written on a worker thread).
    static void Flush();
    // Removes the entries of drawings used in this run at widths this run did not use.
    static void Prune();
    // What the entries take on disk together.
    static size_t bytes();
    // The file an entry is kept in.
    static std::filesystem::path EntryPath(std::string_view document, int width);
};

}  // namespace engine
