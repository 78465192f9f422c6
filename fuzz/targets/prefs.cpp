// The preferences file as the game opens it at start, then saved back.
#include "engine/io/Prefs.h"

#include <fstream>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const auto& folder = fuzz::Scratch();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::Prefs::Open(folder);
    engine::Prefs::SetInt("fuzz", engine::Prefs::GetInt("fuzz") + 1);
    engine::Prefs::Save();
    engine::Prefs::Close();
    return 0;
}
