#include "SaveFolder.h"

#include <SDL.h>

#include <system_error>

#include "Publisher.h"
#include "engine/util/Format.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// The organisation name the folder had before it carried the publisher's.
constexpr const char* kOldOrganisation = "Quillomar";

fs::path UserFolder() {
    char* path = SDL_GetPrefPath(std::string(kPublisher).c_str(), std::string(kGameName).c_str());
    fs::path folder = path ? path : "data";
    SDL_free(path);
    return folder;
}

bool HoldsNothing(const fs::path& folder) {
    std::error_code ec;
    return !fs::exists(folder, ec) || fs::is_empty(folder, ec);
}
}  // namespace

SaveFolder AdoptOldSaves(const fs::path& old, const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(old, ec) || !HoldsNothing(folder)) return {folder, ""};
    fs::remove(folder, ec);
    fs::create_directories(folder.parent_path(), ec);
    fs::rename(old, folder, ec);
    if (ec)
        return {old,
                engine::Format("dentist: cannot move the saved progress from {0} to {1} ({2}); "
                               "using it where it is",
                               old.string(), folder.string(), ec.message())};
    fs::remove(old.parent_path(), ec);  // the old organisation folder, when nothing else is in it
    return {folder, engine::Format("dentist: moved the saved progress from {0} to {1}",
                                   old.string(), folder.string())};
}

SaveFolder ChooseSaveFolder(const std::string& dataDir) {
    std::error_code ec;
    if (!dataDir.empty()) {
        fs::create_directories(dataDir, ec);
        return {dataDir, ""};
    }
    fs::path folder = UserFolder().lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();  // the trailing separator
    // Earlier versions kept the saves in a sibling organisation folder of the same base.
    fs::path old = folder.parent_path().parent_path() / kOldOrganisation / folder.filename();
    return AdoptOldSaves(old, folder);
}

}  // namespace app
