/*
 * Gives the consent statuses their text names and reaches the consent service through its
 * ServiceSlot.
 */
#include "ConsentInfo.h"

#include "NullConsentInfo.h"
#include "ServiceSlot.h"

namespace platform {

std::string_view PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required:
            return "Required";
        case PrivacyOptionsRequirementStatus::Unknown:
            break;
    }
    // Reached for Unknown and for a number outside the enum, so the result is never empty.
    return "Unknown";
}

std::string_view UserConsentStatusName(UserConsentStatus status) {
    switch (status) {
        case UserConsentStatus::NotRequired:
            return "NotRequired";
        case UserConsentStatus::Required:
            return "Required";
        case UserConsentStatus::Obtained:
            return "Obtained";
        case UserConsentStatus::Unknown:
            break;
    }
    // As above, a status without a case of its own reads as "Unknown".
    return "Unknown";
}

ConsentInfo& ConsentInfo::Get() {
    return ServiceSlot<ConsentInfo, NullConsentInfo>::Get();
}

// Takes ownership; the template arguments must match those in Get, or the two would use different
// slots.
void ConsentInfo::Set(std::unique_ptr<ConsentInfo> service) {
    ServiceSlot<ConsentInfo, NullConsentInfo>::Set(std::move(service));
}

}  // namespace platform
