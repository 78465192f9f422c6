/*
 * Settles on the first folder that holds the text table, trying the given one alone or else the
 * candidates beside the executable in order, and reports failure as an error text with an empty
 * path.
 */
#include "AssetFolder.h"

#include <SDL.h>

#include "engine/util/Format.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Every build carries the text table, so a folder without it is not the game's.
bool HoldsAssets(const fs::path& folder) {
    // With an error code, a missing or unreadable folder counts as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(folder / "text" / "Texts.csv", ec);
}

fs::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    // Without a base path the folder is empty, and the candidates become relative to the working
    // directory.
    if (!base) return {};
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace

std::vector<fs::path> AssetCandidates(const fs::path& exeFolder) {
    return {exeFolder / "assets", (exeFolder / DENTIST_INSTALLED_ASSETS).lexically_normal()};
}

AssetFolder FindAssetFolder(const std::string& given, const fs::path& exeFolder) {
    if (!given.empty()) {
        if (HoldsAssets(given)) return {given, {}};
        return {{}, engine::Format("--assets {0} holds no game assets (no text/Texts.csv)", given)};
    }
    std::string looked;
    for (const fs::path& folder : AssetCandidates(exeFolder)) {
        if (HoldsAssets(folder)) return {folder, {}};
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    return {{},
            engine::Format("the game's assets are not where they belong ({0}); name their "
                           "folder with --assets DIR",
                           looked)};
}

AssetFolder ChooseAssetFolder(const std::string& given) {
    return FindAssetFolder(given, ExecutableFolder());
}

}  // namespace app
