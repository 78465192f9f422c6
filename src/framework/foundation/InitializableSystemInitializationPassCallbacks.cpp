/*
 * Starts one routine per config, so configs wait side by side while the systems within one are
 * waited for in list order. A time limit therefore counts from the moment its system's turn comes,
 * not from Start. The callbacks run after the last wait whatever its outcome, so they are no proof
 * that the systems passed.
 */
#include "InitializableSystemInitializationPassCallbacks.h"

#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace Quillomar {

void InitializableSystemInitializationPassCallbacks::Start() {
    for (size_t i = 0; i < configs.size(); ++i) StartRoutine(CallbackAfterSystemsPass(i));
}

InitializableSystemInitializationPassCallbacks::Config*
InitializableSystemInitializationPassCallbacks::ConfigAt(size_t configIndex) {
    if (configIndex < configs.size()) return &configs[configIndex];
    engine::Log::Warning("[{0}] config {1} was removed while waiting: its callbacks do not run",
                         className(), configIndex);
    return nullptr;
}

engine::Routine InitializableSystemInitializationPassCallbacks::CallbackAfterSystemsPass(
    size_t configIndex) {
    // The config is looked up again after every wait; no pointer into the list outlives one.
    for (size_t i = 0;; ++i) {
        Config* config = ConfigAt(configIndex);
        if (!config) co_return;
        // The size is read afresh on each pass, so systems added during a wait are waited for too;
        // an empty list runs the callbacks at once.
        if (i >= config->systems.size()) {
            config->callbacks.Invoke();
            co_return;
        }
        float started = engine::Time::realtimeSinceStartup();
        // Stays -1 when the entry is missing: with time-outs 0 and 5 for three systems, the third
        // waits for pass or fail.
        float t = -1;
        if (i < config->timeouts.size())
            t = config->timeouts[i];
        else
            engine::Log::Warning("[{0}] no time-out for system {1}: waiting for pass or fail",
                                 className(), i);
        InitializableSystem* system = config->systems[i].get();
        // An empty reference is skipped and does not hold up the rest.
        if (!system) continue;
        if (t < 0)
            co_await system->WaitToPassOrFail(checkSecondsInverval);
        else if (t > 0)
            co_await system->WaitToInitializeOrTimeOut(started, t, checkSecondsInverval);
        else
            co_await system->WaitToInitialize(checkSecondsInverval);
    }
}

void InitializableSystemInitializationPassCallbacks::Validate() const {
    for (const Config& config : configs) RequireItems(config.systems, "configs.systems");
}

}  // namespace Quillomar
