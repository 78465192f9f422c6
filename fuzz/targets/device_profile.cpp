// A device profile (--device).
#include <string>

#include "FuzzSupport.h"
#include "engine/util/Json.h"
#include "platform/desktop/DesktopDevice.h"

// Applies input that parses as JSON to a DeviceFacts built anew on each call, so no facts carry
// over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    std::string error;
    if (auto json = engine::ParseJson(fuzz::Text(data, size), error)) {
        platform::DeviceFacts facts;
        platform::DesktopDevice::ApplyProfile(*json, facts);
    }
    return 0;
}
