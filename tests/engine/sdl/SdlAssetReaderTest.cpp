// Reading assets through SDL_RWops agrees with reading plain files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/FileAssetReader.h"
#include "engine/sdl/SdlAssetReader.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

TEST(SdlAssetReader, AgreesWithPlainFilesOnFilesFoldersAndGaps) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    fs::path dir = fs::temp_directory_path() / ("dentist-reader-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder");
    // The explicit length 5 is needed because the text holds a NUL, where a plain C string would
    // end. Binary mode keeps the \r\n bytes as written.
    std::ofstream(dir / "file.bin", std::ios::binary) << std::string("a\0b\r\n", 5);
    std::ofstream(dir / "empty.txt");
    std::string big(100000, 'x');
    std::ofstream(dir / "big.txt") << big;
    // An empty file must read as an empty string, while nullopt stands for a failed read. The
    // folder is on disk, yet both readers must report it as not existing.
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
    } cases[] = {
        {"file.bin", std::string("a\0b\r\n", 5)},
        {"empty.txt", ""},
        {"big.txt", big},
        {"folder", std::nullopt},
        {"missing", std::nullopt},
    };
    SdlAssetReader sdl;
    FileAssetReader plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (AssetReader* reader :
             {static_cast<AssetReader*>(&sdl), static_cast<AssetReader*>(&plain)}) {
            EXPECT_EQ(reader->Exists(dir / c.name), c.bytes.has_value());
            EXPECT_EQ(reader->Read(dir / c.name), c.bytes);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
