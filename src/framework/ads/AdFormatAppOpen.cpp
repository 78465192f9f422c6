#include "AdFormatAppOpen.h"

#include "framework/ads/AdsManager.h"

namespace Quillomar {

AdFormatAppOpen::AdFormatAppOpen(AdsManager& manager) : AppOpenFormat(manager) {
    OnLoaded.Add(this, &AdFormatAppOpen::OnAppOpenLoaded);
}

void AdFormatAppOpen::OnAppOpenLoaded() {
    if (!autoRefresh) return;
    loadTime = std::chrono::system_clock::now();
    manager.StartRoutine(Refresh());
}

// Each load starts its own refresh: whatever app-open ad is current when it ends is replaced.
engine::Routine AdFormatAppOpen::Refresh() {
    if (!adsNetwork || !IsLoaded(*adsNetwork)) co_return;
    co_await engine::RealSeconds(APP_OPEN_ADD_MAX_HOURS_LOADED * 3600.0);
    Free();
    UpdateRequest();
}

}  // namespace Quillomar
