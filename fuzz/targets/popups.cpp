// The "popups" document of the remote-config popups.
#include "FuzzSupport.h"
#include "framework/popups/RemoteConfigPopupsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    Quillomar::RemoteConfigPopupsManager::ParseDocument(fuzz::Text(data, size));
    return 0;
}
