/*
 * Attaches OnPaid to the ads manager's paid event in Start and detaches it in OnDestroy; without a
 * manager neither does anything.
 */
#include "OnPaidAdEventSender.h"

#include "framework/ads/AdsManager.h"

namespace Quillomar {

void OnPaidAdEventSender::Start() {
    if (auto* ads = AdsManager::Instance())
        ads->OnPaidEvent.Add(this, &OnPaidAdEventSender::OnPaid);
}

void OnPaidAdEventSender::OnDestroy() {
    if (auto* ads = AdsManager::Instance())
        ads->OnPaidEvent.Remove(this, &OnPaidAdEventSender::OnPaid);
}

}  // namespace Quillomar
