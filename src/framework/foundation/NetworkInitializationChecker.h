#pragma once
// Fires one event when every watched system has passed, another when all have failed or none
// has passed by a time-out.
#include <vector>

#include "InitializableSystem.h"
#include "Singleton.h"

namespace Quillomar {

class NetworkInitializationChecker : public Singleton<NetworkInitializationChecker> {
public:
    // Scene data.
    float timeoutSecondsToFail = 30;
    std::vector<engine::Ref<InitializableSystem>> networkSystems;
    engine::Event<> OnSystemsInitialized;
    engine::Event<> OnSystemsFailed;
    void Validate() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PassCheck();
    void FailCheck();
    engine::Routine TimeoutRoutine();
    size_t CountWith(InitializationStatus status) const;
    void StopTimeout();
    // Unsubscribes from the watched systems' pass or fail events.
    void StopPassChecks();
    void StopFailChecks();

    engine::RoutineHandle timeoutCoroutine;
};

}  // namespace Quillomar
