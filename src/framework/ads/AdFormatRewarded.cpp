/*
 * Forwards each rewarded-ad operation to the matching call of the network passed in and holds no
 * state; earned rewards take a separate path through the base class.
 */
#include "AdFormatRewarded.h"

namespace Quillomar {

bool AdFormatRewarded::HasFormat(AdsNetwork& network) {
    return network.HasRewardedFormat();
}
bool AdFormatRewarded::IsLoaded(AdsNetwork& network) {
    return network.IsRewardedAdLoaded();
}
void AdFormatRewarded::Show(AdsNetwork& network) {
    network.SystemShowRewarded();
}
void AdFormatRewarded::Create(AdsNetwork& network) {
    network.SystemCreateRewarded();
}
void AdFormatRewarded::Destroy(AdsNetwork& network) {
    network.SystemDestroyRewarded();
}

}  // namespace Quillomar
