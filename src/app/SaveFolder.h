#pragma once
// Where the player's progress and the log are kept.
#include <filesystem>
#include <string>

namespace app {

struct SaveFolder {
    std::filesystem::path path;
    std::string note;  // a line for the log once it is open; empty: nothing to say
};

// `dataDir` when given, else the user's data folder under the publisher's name. Saves left in
// the folder of earlier versions move over, so a parent loses no progress.
SaveFolder ChooseSaveFolder(const std::string& dataDir);

// Moves `old` to `folder` when `old` exists and `folder` holds nothing yet; when the move fails
// the saves are read where they are.
SaveFolder AdoptOldSaves(const std::filesystem::path& old, const std::filesystem::path& folder);

}  // namespace app
