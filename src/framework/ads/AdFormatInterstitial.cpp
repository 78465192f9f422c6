/*
 * Forwards each interstitial operation to the matching call of the network passed in; the flags
 * that decide when to call them are kept in the base class.
 */
#include "AdFormatInterstitial.h"

namespace Quillomar {

bool AdFormatInterstitial::HasFormat(AdsNetwork& network) {
    return network.HasInterstitialFormat();
}
bool AdFormatInterstitial::IsLoaded(AdsNetwork& network) {
    return network.IsInterstitialAdLoaded();
}
void AdFormatInterstitial::Show(AdsNetwork& network) {
    network.SystemShowInterstitial();
}
void AdFormatInterstitial::Create(AdsNetwork& network) {
    network.SystemCreateInterstitial();
}
void AdFormatInterstitial::Destroy(AdsNetwork& network) {
    network.SystemDestroyInterstitial();
}

}  // namespace Quillomar
