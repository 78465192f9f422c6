/*
 * Turns the advertising enums into text and reaches the ads service through its ServiceSlot. The
 * four name functions share one pattern: each value returns its own text, except one that breaks
 * out to the return after the switch.
 */
#include "MobileAds.h"

#include "NullMobileAds.h"
#include "ServiceSlot.h"

namespace platform {

std::string_view AdTagName(AdTag tag) {
    switch (tag) {
        case AdTag::False:
            return "False";
        case AdTag::True:
            return "True";
        case AdTag::Unspecified:
            break;
    }
    // Also the answer for a value without a case, which keeps it apart from an explicit "False".
    return "Unspecified";
}

std::string_view MaxAdContentRatingName(MaxAdContentRating rating) {
    switch (rating) {
        case MaxAdContentRating::G:
            return "G";
        case MaxAdContentRating::PG:
            return "PG";
        case MaxAdContentRating::T:
            return "T";
        case MaxAdContentRating::MA:
            return "MA";
        case MaxAdContentRating::Unspecified:
            break;
    }
    // A rating without a case reads as "Unspecified", not as one of the real ratings.
    return "Unspecified";
}

std::string_view AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            break;
    }
    // A position added to the enum without a case here would be reported as "Center".
    return "Center";
}

std::string_view FullScreenAdTypeName(FullScreenAdType type) {
    switch (type) {
        case FullScreenAdType::Interstitial:
            return "Interstitial";
        case FullScreenAdType::Rewarded:
            return "Rewarded";
        case FullScreenAdType::RewardedInterstitial:
            return "RewardedInterstitial";
        case FullScreenAdType::AppOpen:
            break;
    }
    // Likewise, an ad type without its own case would be reported as "AppOpen".
    return "AppOpen";
}

MobileAds& MobileAds::Get() {
    return ServiceSlot<MobileAds, NullMobileAds>::Get();
}

// Ownership passes on with the move, so the caller's pointer is empty afterwards.
void MobileAds::Set(std::unique_ptr<MobileAds> service) {
    ServiceSlot<MobileAds, NullMobileAds>::Set(std::move(service));
}

}  // namespace platform
