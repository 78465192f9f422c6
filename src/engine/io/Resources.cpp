/*
 * Turns asset names into files below one root folder and reads them through the installed asset
 * reader. The loaders are stacked: LoadJson calls LoadText, which calls Load, which calls Resolve,
 * so the name check in Resolve covers them all. A failure comes back as nullopt after a warning
 * from the step that met it. SetRoot has to run before the first look-up, since names are joined
 * to the root as it is at that moment.
 */
#include "Resources.h"

#include "engine/core/Drivers.h"
#include "engine/io/AssetReader.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
std::filesystem::path root;

// Compares whole components, so "a/../b" is caught while "a..b" passes as an ordinary file name.
bool HasParentComponent(std::string_view name) {
    size_t start = 0;
    // After the last component, end is the name's size and start becomes one more, which ends the
    // loop.
    while (start <= name.size()) {
        size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// Backslashes are refused outright: on some systems they separate folders.
bool StaysInside(std::string_view name) {
    // The empty test has to come before front(), which is undefined on an empty view.
    return !name.empty() && name.find('\0') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.front() != '/' &&
           !std::filesystem::path(name).is_absolute() && !HasParentComponent(name);
}

bool IsFile(const std::filesystem::path& path) {
    return Drivers::Get().assets->Exists(path);
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& path) {
    root = path;
}

const std::filesystem::path& Resources::Root() {
    return root;
}

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view name, std::initializer_list<std::string_view> extensions) {
    if (!StaysInside(name)) {
        Log::Warning("[Resources] refused asset name \"{0}\": not a relative path inside {1}", name,
                     root.string());
        return std::nullopt;
    }
    std::filesystem::path path = root / name;
    if (IsFile(path)) return path;
    for (std::string_view extension : extensions) {
        // The extension is appended, not swapped in: "a.b" with ".json" gives "a.b.json".
        path = root / (std::string(name) + std::string(extension));
        if (IsFile(path)) return path;
    }
    Log::Warning("[Resources] no asset named \"{0}\" in {1}", name, root.string());
    return std::nullopt;
}

std::optional<Asset> Resources::Load(std::string_view name,
                                     std::initializer_list<std::string_view> extensions) {
    auto path = Resolve(name, extensions);
    if (!path) return std::nullopt;
    auto bytes = Drivers::Get().assets->Read(*path);
    if (!bytes) {
        Log::Warning("[Resources] could not read {0}", path->string());
        return std::nullopt;
    }
    return Asset{std::move(*path), std::move(*bytes)};
}

std::optional<std::string> Resources::LoadText(std::string_view name,
                                               std::initializer_list<std::string_view> extensions) {
    auto asset = Load(name, extensions);
    if (!asset) return std::nullopt;
    return std::move(asset->bytes);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    auto text = LoadText(name, {".json"});
    if (!text) return std::nullopt;
    std::string error;
    auto document = ParseJson(*text, error);
    if (!document) Log::Warning("[Resources] \"{0}\" is {1}", name, error);
    return document;
}

}  // namespace engine
