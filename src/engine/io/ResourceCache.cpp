#include "ResourceCache.h"

namespace engine {

ResourceCache::Map& ResourceCache::Entries() {
    // Never destroyed: assets may still be used while the program exits.
    static Map& entries = *new Map;
    return entries;
}

size_t ResourceCache::UnloadUnused() {
    Map& entries = Entries();
    size_t before = entries.size();
    // An entry can hold another (a font size holds its file), so repeat until nothing goes.
    for (size_t dropped = 1; dropped > 0;)
        dropped =
            std::erase_if(entries, [](const auto& entry) { return entry.second.use_count() <= 1; });
    return before - entries.size();
}

size_t ResourceCache::size() {
    return Entries().size();
}

}  // namespace engine
