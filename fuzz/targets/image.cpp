// Downloaded bytes as the image decoder meets them.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Drivers.h"
#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    std::string error;
    if (auto& codec = engine::Drivers::Get().images) codec->Decode(fuzz::Text(data, size), error);
    return 0;
}
