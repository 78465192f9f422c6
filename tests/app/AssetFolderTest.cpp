// The game finds its assets from where its executable is, so a moved or installed copy runs.
#include <gtest/gtest.h>

#include <fstream>

#include "app/AssetFolder.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes text/Texts.csv with a header row alone, which the lookup below already accepts as an
// asset folder. The directories come first because an ofstream does not create them.
void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder / "text");
    std::ofstream(folder / "text" / "Texts.csv") << "KEY,English\n";
}

TEST(AssetFolder, FoundBesideTheExecutableOrInItsInstalledPrefix) {
    testing_support::ScratchFolder scratch("assets");
    const fs::path root = scratch.path();
    // tree keeps its assets next to the executable, prefix has the installed layout with bin
    // beside share, and bare has neither.
    const fs::path tree = root / "tree", prefix = root / "prefix", bare = root / "bare";
    MakeAssets(tree / "assets");
    MakeAssets(prefix / "share" / "dentist" / "assets");
    fs::create_directories(prefix / "bin");
    fs::create_directories(bare);
    MakeAssets(root / "elsewhere");
    fs::create_directories(root / "empty");

    struct Case {
        std::string given;
        fs::path exeFolder, want;
    };
    // The second row climbs one level: from prefix/bin the answer is prefix/share/dentist/assets.
    // The last row has assets in both places, and the folder given by hand wins over tree/assets.
    const Case cases[] = {
        {"", tree, tree / "assets"},
        {"", prefix / "bin", prefix / "share" / "dentist" / "assets"},
        {(root / "elsewhere").string(), bare, root / "elsewhere"},
        {(root / "elsewhere").string(), tree, root / "elsewhere"},
    };
    for (const auto& c : cases) {
        app::AssetFolder found = app::FindAssetFolder(c.given, c.exeFolder);
        EXPECT_EQ(found.path, c.want) << c.exeFolder << " " << c.given;
        EXPECT_EQ(found.error, "");
    }

    // With nothing given and nothing found, the path stays empty and the error carries both the
    // place searched, bare/assets, and the flag that names another.
    app::AssetFolder none = app::FindAssetFolder("", bare);
    EXPECT_TRUE(none.path.empty());
    EXPECT_NE(none.error.find((bare / "assets").string()), std::string::npos) << none.error;
    EXPECT_NE(none.error.find("--assets DIR"), std::string::npos) << none.error;

    // A folder given by hand that holds no assets is reported, not swapped for another one.
    app::AssetFolder wrong = app::FindAssetFolder((root / "empty").string(), tree);
    EXPECT_TRUE(wrong.path.empty());
    EXPECT_NE(wrong.error.find((root / "empty").string()), std::string::npos) << wrong.error;
}

}  // namespace
