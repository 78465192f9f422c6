#pragma once
// What every fuzz target shares: the engine quiet and set up once (drivers, assets, a scratch
// data folder), and the input as text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// Once per process; later calls do nothing.
void SetUp();
// A folder of this process's own, emptied at start.
const std::filesystem::path& Scratch();
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
