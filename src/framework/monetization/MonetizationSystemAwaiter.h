#pragma once
// Waits, from its start, until the ads manager and the remote configuration are both ready, and
// then raises OnAllSystemsInitialized; after _maxWaitSeconds it gives up with OnTimeOut. Either
// outcome happens exactly once per start.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Quillomar {

class MonetizationSystemAwaiter : public engine::Component {
public:
    // Scene data.
    float _minWaitSeconds = 0;
    float _maxWaitSeconds = 5;
    engine::Event<> OnAllSystemsInitialized, OnTimeOut;

    static bool AllSystemsReady();

protected:
    void Start() override { StartRoutine(Wait()); }

private:
    engine::Routine Wait();
};

}  // namespace Quillomar
