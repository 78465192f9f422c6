// A profile of the sandbox ad SDK (--ad-sandbox).
#include <string>

#include "FuzzSupport.h"
#include "engine/util/Json.h"
#include "platform/desktop/SandboxProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    std::string error;
    if (auto json = engine::ParseJson(fuzz::Text(data, size), error))
        platform::SandboxProfile::FromJson(*json);
    return 0;
}
