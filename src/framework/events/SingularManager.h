#pragma once
// Starts the attribution service and passes once the service reports itself initialized; fails
// (and so retries) when it has not within checkIfInitSeconds.
#include "engine/core/Routine.h"
#include "framework/foundation/InitializableSystem.h"

namespace Quillomar {

class SingularManager : public InitializableSystem {
public:
    // Scene data.
    float checkIfInitSeconds = 10;

protected:
    void Initialize() override;

private:
    engine::Routine CheckStatus();
};

}  // namespace Quillomar
