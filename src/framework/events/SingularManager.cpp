/*
 * Starts the attribution service, then polls it about once per second of real time and reports the
 * outcome to the base class.
 */
#include "SingularManager.h"

#include "engine/core/Time.h"
#include "platform/Attribution.h"
#include "platform/Device.h"

namespace Quillomar {

void SingularManager::Initialize() {
    auto& attribution = platform::Attribution::Get();
    attribution.SetGlobalProperty("version", platform::Device::Get().facts().version, true);
    attribution.Start();
    StartRoutine(CheckStatus());
}

engine::Routine SingularManager::CheckStatus() {
    float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        if (platform::Attribution::Get().IsInitialized()) {
            InitializationPass();
            co_return;
        }
        co_await engine::RealSeconds(1);
        // With a limit of 10 the service is asked at about 0, 1 and so on to 9 seconds; the wait
        // that reaches 10 fails without asking again.
        if (engine::Time::realtimeSinceStartup() - start >= checkIfInitSeconds) {
            InitializationFail();
            co_return;
        }
    }
}

}  // namespace Quillomar
