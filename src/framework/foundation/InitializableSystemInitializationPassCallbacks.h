#pragma once
// Runs configured callbacks once lists of systems have been waited for, one system after the
// other, each with its own time-out.
#include <vector>

#include "InitializableSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quillomar {

class InitializableSystemInitializationPassCallbacks : public engine::Component {
public:
    struct Config {
        std::vector<engine::Ref<InitializableSystem>> systems;
        // Per system: < 0 waits for pass or fail, 0 for a pass without limit, > 0 for a pass or
        // that many seconds of real time.
        std::vector<float> timeouts;
        engine::Event<> callbacks;
    };

    // Scene data.
    std::vector<Config> configs;
    float checkSecondsInverval = 1;
    void Validate() const override;

protected:
    void Start() override;

private:
    // By position: the list may grow while the routine waits.
    engine::Routine CallbackAfterSystemsPass(size_t configIndex);
    // None, with a warning, once the list has shrunk below the position.
    Config* ConfigAt(size_t configIndex);
};

}  // namespace Quillomar
