/*
 * Holds the layer names in one registry, where a name's position is its draw order. Register and
 * Reset change the list and raise the generation, which tells holders of an index to look it up
 * again. IndexOf falls back to the default layer for a name the list lacks.
 */
#include "SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/util/Log.h"

namespace engine {

namespace {
struct Registry {
    std::vector<std::string> names{std::string(SortingLayers::kDefault)};
    std::set<std::string, std::less<>> warned;
    unsigned generation = 1;
};
Registry& Get() {
    static Registry registry;
    return registry;
}
int Find(std::string_view name) {
    auto& names = Get().names;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}
}  // namespace

int SortingLayers::Register(std::string_view name) {
    auto& r = Get();
    // From Default, A, B, registering Default gives A, B, Default and returns 2, while A and B
    // each move down by one.
    if (int at = Find(name); at >= 0) r.names.erase(r.names.begin() + at);
    r.names.emplace_back(name);
    ++r.generation;
    return int(r.names.size()) - 1;
}

int SortingLayers::IndexOf(std::string_view name) {
    if (int at = Find(name); at >= 0) return at;
    auto& r = Get();
    if (r.warned.insert(std::string(name)).second)
        Log::Warning("[SortingLayers] unknown sorting layer \"{0}\": drawn on \"{1}\"", name,
                     kDefault);
    // Register puts back what it erases and Reset starts from Default, so this look-up finds it.
    return Find(kDefault);
}

const std::vector<std::string>& SortingLayers::names() {
    return Get().names;
}

unsigned SortingLayers::generation() {
    return Get().generation;
}

void SortingLayers::Reset() {
    auto& r = Get();
    r.names = {std::string(kDefault)};
    r.warned.clear();
    ++r.generation;
}

}  // namespace engine
