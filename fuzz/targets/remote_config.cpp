// A remote configuration document, from a file, the network or the cache.
#include <string>

#include "FuzzSupport.h"
#include "platform/RemoteValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    std::string error;
    platform::RemoteValues::Parse(fuzz::Text(data, size), error);
    return 0;
}
