/*
 * Stands in for the Playwire adapter when its SDK is not built in: ids can still be chosen, but
 * starting it only writes a log line.
 */
#include "PlaywireAdsNetwork.h"

#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

bool PlaywireAdsNetwork::IsSDKActive() const {
    // Logged at each query, not just the first.
    engine::Log::Error(
        "[PlaywireAdsNetwork.IsSDKActive] SDK not active. Include 'SDK_PLAYWIRE' in project "
        "defines.");
    return false;
}

void PlaywireAdsNetwork::SetIds() {
    m_current_adIds = IsIOSBuild() ? adIds_iOS : adIds_Android;
}

void PlaywireAdsNetwork::SetTestIds() {
    // The ids stay those of the platform; only the flag marks test mode.
    useTestAds = true;
    SetIds();
}

void PlaywireAdsNetwork::InitializeSDK() {
    AdsManager::Log("Can't initialize " + NetworkName() +
                    " SDK, add SDK_PLAYWIRE scipting symbol in ProjectSettings.");
}

}  // namespace Quillomar
