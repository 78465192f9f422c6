/*
 * Forwards each rewarded-interstitial operation to the matching call of the network passed in.
 * Only the network knows whether an ad is loaded here; the base class keeps its own flags beside
 * that answer.
 */
#include "AdFormatRewardedInterstitial.h"

namespace Quillomar {

bool AdFormatRewardedInterstitial::HasFormat(AdsNetwork& network) {
    return network.HasRewardedInterstitialFormat();
}
bool AdFormatRewardedInterstitial::IsLoaded(AdsNetwork& network) {
    return network.IsRewardedInterstitialAdLoaded();
}
void AdFormatRewardedInterstitial::Show(AdsNetwork& network) {
    network.SystemShowRewardedInterstitial();
}
void AdFormatRewardedInterstitial::Create(AdsNetwork& network) {
    network.SystemCreateRewardedInterstitial();
}
void AdFormatRewardedInterstitial::Destroy(AdsNetwork& network) {
    network.SystemDestroyRewardedInterstitial();
}

}  // namespace Quillomar
