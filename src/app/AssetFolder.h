#pragma once
// Where the game's art, sounds and texts are: found from the executable's own place, so a moved
// or installed copy finds them as the build tree does.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct AssetFolder {
    std::filesystem::path path;  // empty: none found
    std::string error;           // why none was found, with the places looked at
};

// The folders looked at beside an executable in `exeFolder`, in order: `assets/` beside it (the
// build tree, an unpacked archive), then the installed one (`../share/dentist/assets` from
// `bin/`).
std::vector<std::filesystem::path> AssetCandidates(const std::filesystem::path& exeFolder);

// `given` (from --assets) when it is not empty, else the first candidate that holds the game's
// assets. A folder that is not one gives an error naming it, never another folder.
AssetFolder FindAssetFolder(const std::string& given, const std::filesystem::path& exeFolder);

// FindAssetFolder from the running executable's folder.
AssetFolder ChooseAssetFolder(const std::string& given);

}  // namespace app
