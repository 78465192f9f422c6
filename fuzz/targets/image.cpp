// Downloaded bytes as the image cache meets them: the header read first, then the decoder for
// what the header allows (and for bytes of no known header, which the decoder must refuse).
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Drivers.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    auto header = engine::ImageHeader::Read(fuzz::Text(data, size));
    if (header && (header->width > 4096 || header->height > 4096)) return 0;
    std::string error;
    if (auto& codec = engine::Drivers::Get().images) codec->Decode(fuzz::Text(data, size), error);
    return 0;
}
