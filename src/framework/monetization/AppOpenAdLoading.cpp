/*
 * Switches an overlay on and off and raises the configured stop and init events. Start raises both
 * in turn, and Hide raises init again, so init listeners must bear repeated calls.
 */
#include "AppOpenAdLoading.h"

#include "framework/ads/AdsManager.h"

namespace Quillomar {

void AppOpenAdLoading::Awake() {
    if (m_loadingGameObject) m_loadingGameObject->SetActive(false);
}

void AppOpenAdLoading::Start() {
    StopApp();
    InitApp();
}

void AppOpenAdLoading::Show() {
    if (m_loadingGameObject) m_loadingGameObject->SetActive(true);
}

void AppOpenAdLoading::Hide() {
    // Detaching first means a later close event does not run Hide again.
    if (auto* ads = AdsManager::Instance())
        ads->appOpen().OnClosed.Remove(this, &AppOpenAdLoading::Hide);
    if (m_loadingGameObject) m_loadingGameObject->SetActive(false);
    InitApp();
}

void AppOpenAdLoading::OnDestroy() {
    if (auto* ads = AdsManager::Instance()) {
        ads->appOpen().OnLoaded.Remove(this, &AppOpenAdLoading::Show);
        ads->appOpen().OnClosed.Remove(this, &AppOpenAdLoading::Hide);
    }
}

}  // namespace Quillomar
