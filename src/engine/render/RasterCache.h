#pragma once
// Vector images rasterised in earlier runs, kept in a folder of the data folder: one file per
// document, named by a hash of it (an edited drawing misses and is rasterised afresh), holding
// the width it was last settled at, so the folder stays as small as the set of drawings however
// sizes animate. An entry that does not read back whole and intact is ignored, with a log line,
// and written again. Off until a folder is set.
//
// Rasterised at run time rather than at build time because the widths follow the screen, which
// may have any shape and size.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class RasterCache {
public:
    // Where entries live; empty turns the cache off.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    // `document` rasterised `width` pixels wide: the stored entry, or what `rasterise` gives,
    // stored for the next run when the document has no entry yet or `settled` says this width
    // is the one it is drawn at now.
    static std::optional<Bitmap> Get(std::string_view document, int width, bool settled,
                                     const std::function<std::optional<Bitmap>()>& rasterise);
    // Whether the document has an entry, at any width: it rasterised before.
    static bool Known(std::string_view document);

    // Waits until the entries made so far are written (they are written on a worker thread).
    static void Flush();
    // The file an entry is kept in.
    static std::filesystem::path EntryPath(std::string_view document);
};

}  // namespace engine
