/*
 * Passes the consent manager's GDPR finding on to the attribution service; with no manager the
 * limit is set to false and no opt-in is sent.
 */
#include "SetSingularLimitDataSharing.h"

#include "framework/ads/ConsentManager.h"
#include "platform/Attribution.h"

namespace Quillomar {

void SetSingularLimitDataSharing::SetFromConsent() {
    const ConsentManager* consent = ConsentManager::Instance();
    bool limit = consent && consent->isUserUnderGDPR();
    auto& attribution = platform::Attribution::Get();
    attribution.LimitDataSharing(limit);
    if (limit) attribution.TrackingOptIn();
}

}  // namespace Quillomar
