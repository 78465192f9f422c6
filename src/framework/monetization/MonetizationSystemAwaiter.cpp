/*
 * Polls two services once a second in a coroutine and ends it by raising one of two events.
 */
#include "MonetizationSystemAwaiter.h"

#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/events/FirebaseManager.h"

namespace Quillomar {

bool MonetizationSystemAwaiter::AllSystemsReady() {
    const AdsManager* ads = AdsManager::Instance();
    const FirebaseManager* firebase = FirebaseManager::Instance();
    return ads && ads->IsInitialized() && firebase && firebase->IsInitialized();
}

engine::Routine MonetizationSystemAwaiter::Wait() {
    float started = engine::Time::realtimeSinceStartup();
    co_await engine::RealSeconds(_minWaitSeconds);
    // The minimum wait counts towards the maximum, but the limit is tested only after a further
    // pause, so systems ready at the first check succeed however long the minimum was.
    while (!AllSystemsReady()) {
        co_await engine::RealSeconds(1);
        if (engine::Time::realtimeSinceStartup() - started > _maxWaitSeconds) {
            OnTimeOut.Invoke();
            co_return;
        }
    }
    OnAllSystemsInitialized.Invoke();
}

}  // namespace Quillomar
