/*
 * Appends JSON objects to a file, one a line, each stamped with the UTC time. Append builds the
 * whole line first, since RotateBefore needs its length to decide whether the current file must
 * move aside before the write. The path is worked out anew on each call, so a folder that becomes
 * known later is picked up.
 */
#include "JsonLinesFile.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "engine/util/Log.h"

namespace platform {

namespace {
std::string UtcNow() {
    using namespace std::chrono;
    // Seconds and milliseconds both come from this one reading, so they belong to the same moment.
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[40];
    std::snprintf(full, sizeof full, "%s.%03dZ", text, int(millis));
    return full;
}

// The file moves aside whole before a line would take it past `maxBytes`.
void RotateBefore(const std::filesystem::path& file, size_t lineBytes, size_t maxBytes) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    // With a cap of 100, a file of 90 takes a line of 10 but moves aside for one of 11. A missing
    // or empty file stays, so a line longer than the cap is still written.
    if (ec || size == 0 || size + lineBytes <= maxBytes) return;
    // A failed move is ignored: the line then goes into the old file, past the cap.
    std::filesystem::rename(file, file.string() + ".1", ec);
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::string fileName, std::filesystem::path dataFolder,
                             size_t maxBytes)
    : fileName_(std::move(fileName)), dataFolder_(std::move(dataFolder)), maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesFile::DataFolder(const std::filesystem::path& explicitFolder) {
    if (!explicitFolder.empty()) return explicitFolder;
    return engine::Prefs::FilePath().parent_path();
}

std::filesystem::path JsonLinesFile::path() const {
    auto folder = DataFolder(dataFolder_);
    return folder.empty() ? std::filesystem::path() : folder / fileName_;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    nlohmann::ordered_json stamped{{"time", UtcNow()}};
    // "time" stays the first key, but a line with its own "time" replaces the stamp.
    for (const auto& [key, value] : line.items()) stamped[key] = value;
    auto file = path();
    // Text from data may not be valid UTF-8; it must not stop the log.
    std::string text =
        stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Preset for the case of no folder, where no write is tried and the warning still needs a
    // reason.
    std::error_code ec = std::make_error_code(std::errc::no_such_file_or_directory);
    if (!file.empty()) RotateBefore(file, text.size(), maxBytes_);
    if (!file.empty() && engine::File::Append(file, text, ec)) return true;
    if (!warned_) {
        engine::Log::Warning("[JsonLinesFile] cannot write {0}: {1}; its lines are lost",
                             file.empty() ? fileName_ : file.string(), ec.message());
        warned_ = true;
    }
    return false;
}

}  // namespace platform
