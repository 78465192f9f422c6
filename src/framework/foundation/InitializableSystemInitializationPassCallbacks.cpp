#include "InitializableSystemInitializationPassCallbacks.h"

#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace Quillomar {

void InitializableSystemInitializationPassCallbacks::Start() {
    for (auto& config : configs) StartRoutine(CallbackAfterSystemsPass(&config));
}

engine::Routine InitializableSystemInitializationPassCallbacks::CallbackAfterSystemsPass(
    Config* config) {
    for (size_t i = 0; i < config->systems.size(); ++i) {
        float started = engine::Time::realtimeSinceStartup();
        float t = -1;
        if (i < config->timeouts.size())
            t = config->timeouts[i];
        else
            engine::Log::Warning("[{0}] no time-out for system {1}: waiting for pass or fail",
                                 className(), i);
        InitializableSystem* system = config->systems[i].get();
        if (!system) continue;
        if (t < 0)
            co_await system->WaitToPassOrFail(checkSecondsInverval);
        else if (t > 0)
            co_await system->WaitToInitializeOrTimeOut(started, t, checkSecondsInverval);
        else
            co_await system->WaitToInitialize(checkSecondsInverval);
    }
    config->callbacks.Invoke();
}

void InitializableSystemInitializationPassCallbacks::Validate() const {
    for (const Config& config : configs) RequireItems(config.systems, "configs.systems");
}

}  // namespace Quillomar
