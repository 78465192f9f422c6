// The "AdSettings" and "CollapsibleSettings" documents of remote configuration.
#include "FuzzSupport.h"
#include "framework/ads/RemoteCollapsableBannerConfigurationSetter.h"
#include "framework/events/RemoteDocument.h"
#include "framework/monetization/RemoteAdsConfigurationSetter.h"

// Parses the input once and hands the same document to both setters, the ads one first. Input that
// does not parse reaches neither setter, and the target returns 0 either way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    if (auto document = Quillomar::RemoteDocument::Parse(fuzz::Text(data, size))) {
        Quillomar::RemoteAdsConfigurationSetter::FromDocument(*document);
        Quillomar::RemoteCollapsableBannerConfigurationSetter::FromDocument(*document);
    }
    return 0;
}
