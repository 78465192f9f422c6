#pragma once
// An append-only log of JSON objects, one a line, in the data folder: what the desktop stand-ins
// for outside services write where the real ones would send data away. It grows across launches,
// so past `maxBytes` it is moved to "<name>.1", replacing the one before, and begun again.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/io/FileCaps.h"
namespace platform {

class JsonLinesFile {
public:
    // An empty `dataFolder` means the preferences' folder at the time of each write, so a
    // service created before the app opens its data folder still writes there.
    JsonLinesFile(std::string fileName, std::filesystem::path dataFolder,
                  size_t maxBytes = engine::FileCaps::kTrace);

    // Writes {"time": UTC ISO 8601 with milliseconds, ...line}; false when the file cannot be
    // written (logged once per file). A line is written whole or not at all.
    bool Append(const nlohmann::ordered_json& line);
    std::filesystem::path path() const;

    // The explicit folder, else the preferences' folder.
    static std::filesystem::path DataFolder(const std::filesystem::path& explicitFolder);

private:
    std::string fileName_;
    std::filesystem::path dataFolder_;
    size_t maxBytes_;
    bool warned_ = false;
};

}  // namespace platform
