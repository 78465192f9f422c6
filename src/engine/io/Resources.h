#pragma once
// Finds assets by name under the assets folder and reads them through the installed asset
// reader. Names come from data, so one that would reach outside the folder is refused.
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An asset's file and its whole contents.
struct Asset {
    std::filesystem::path path;
    std::string bytes;
};

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file for `name` as given, else for `name` + each extension in turn. None, with a
    // warning, when nothing matches or the name is not a plain relative path.
    static std::optional<std::filesystem::path> Resolve(
        std::string_view name, std::initializer_list<std::string_view> extensions = {});
    // The file Resolve finds, read whole. None, with a warning, when it cannot be read.
    static std::optional<Asset> Load(std::string_view name,
                                     std::initializer_list<std::string_view> extensions = {});
    static std::optional<std::string> LoadText(
        std::string_view name, std::initializer_list<std::string_view> extensions = {});
    // Tries ".json" too. A document that does not parse gives none, with a warning.
    static std::optional<nlohmann::json> LoadJson(std::string_view name);
};

}  // namespace engine
