#include "PauseWhenFullscreenAdOpen.h"

#include <algorithm>

#include "framework/ads/AdsManager.h"

namespace Quillomar {

void PauseWhenFullscreenAdOpen::Start() {
    if (std::find(platforms.begin(), platforms.end(), CurrentPlatform()) == platforms.end()) return;
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    for (AdFormat format : formats) {
        if (format <= AdFormat::NONE || format >= AdFormat::Count) continue;
        AdFormatBase& base = ads->GetAdFormatBase(format);
        // A close or failure whose show came before this component listened finds no hold.
        PauseHold* hold = &holds[size_t(format)];
        subscriptions.push_back({format, base.OnShown.Add([hold] { hold->Take(); }),
                                 base.OnClosed.Add([hold] { hold->Release(); }),
                                 base.OnShowFailed.Add([hold] { hold->Release(); })});
    }
}

// An ad still on screen when this goes must not leave the game frozen.
void PauseWhenFullscreenAdOpen::OnDestroy() {
    for (PauseHold& hold : holds) hold.Release();
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    for (const Subscription& s : subscriptions) {
        AdFormatBase& base = ads->GetAdFormatBase(s.format);
        base.OnShown.Remove(s.shown);
        base.OnClosed.Remove(s.closed);
        base.OnShowFailed.Remove(s.showFailed);
    }
    subscriptions.clear();
}

}  // namespace Quillomar
