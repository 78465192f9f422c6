#pragma once
// The consent SDK until one is installed: it never answers, so no ad is ever requested.
#include "ConsentInfo.h"

namespace platform {

class NullConsentInfo : public ConsentInfo {
public:
    void Update(const ConsentRequestParameters&, FormErrorCallback) override {}
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return PrivacyOptionsRequirementStatus::Unknown;
    }
    UserConsentStatus consentStatus() const override { return UserConsentStatus::Unknown; }
    bool CanRequestAds() const override { return false; }
    void LoadConsentForm(ConsentFormLoadCallback) override {}
};

}  // namespace platform
