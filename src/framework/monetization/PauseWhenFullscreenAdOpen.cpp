#include "PauseWhenFullscreenAdOpen.h"

#include <algorithm>

#include "framework/ads/AdsManager.h"
#include "framework/foundation/PauseManager.h"

namespace Quillomar {

void PauseWhenFullscreenAdOpen::Start() {
    if (std::find(platforms.begin(), platforms.end(), CurrentPlatform()) == platforms.end()) return;
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    for (AdFormat format : formats) {
        if (format <= AdFormat::NONE || format >= AdFormat::Count) continue;
        AdFormatBase& base = ads->GetAdFormatBase(format);
        // An ad that fails after it showed never closes: the game must not stay frozen.
        subscriptions.push_back({format, base.OnShown.Add([this] { Freeze(); }),
                                 base.OnClosed.Add([this] { Thaw(); }),
                                 base.OnShowFailed.Add([this] { Thaw(); })});
    }
}

void PauseWhenFullscreenAdOpen::Freeze() {
    ++frozen;
    PauseManager::Suspend();
}

// A close whose show came before this component listened is not ours to answer.
void PauseWhenFullscreenAdOpen::Thaw() {
    if (frozen == 0) return;
    --frozen;
    PauseManager::Resume();
}

// An ad still on screen when this goes must not leave the game frozen.
void PauseWhenFullscreenAdOpen::OnDestroy() {
    while (frozen > 0) Thaw();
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
