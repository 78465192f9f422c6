/*
 * Turns a profile name into parsed JSON: the name is settled as a file path or an asset, then the
 * file is read up to a size cap and parsed. Each step that fails ends in an empty result.
 */
#include "JsonProfile.h"

#include <filesystem>

#include "engine/io/File.h"
#include "engine/io/FileCaps.h"
#include "engine/io/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace platform {

using nlohmann::json;

std::optional<json> ReadJsonProfile(const std::string& profile, std::string_view tag,
                                    std::string_view kind) {
    std::filesystem::path path = profile;
    std::error_code ec;
    // "phone.json" and "./phone" are files, "config/devices/phone" is an asset. An asset name with
    // a dot in its last part would therefore be looked for as a file.
    bool file = path.is_absolute() || path.has_extension() || profile.starts_with(".");
    if (file && !std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Error("{0} there is no {1} {2}", tag, kind, profile);
        return std::nullopt;
    }
    if (!file) {
        auto asset = engine::Resources::Resolve(profile, {".json"});
        if (!asset) return std::nullopt;
        path = *asset;
    }
    auto text = engine::File::Read(path, engine::FileCaps::kDocument, ec);
    if (!text) {
        engine::Log::Error("{0} cannot read the {1} {2}: {3}", tag, kind, path.string(),
                           engine::File::Why(ec, engine::FileCaps::kDocument));
        return std::nullopt;
    }
    std::string error;
    auto document = engine::ParseJson(*text, error);
    if (!document) engine::Log::Error("{0} the {1} {2} is {3}", tag, kind, path.string(), error);
    return document;
}

}  // namespace platform
