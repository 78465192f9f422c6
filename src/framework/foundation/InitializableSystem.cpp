/*
 * Moves a system's status from PENDING to PASS or FAIL and schedules another attempt after a
 * failure, with no limit on their number. A derived Initialize begins the work and reports its
 * result through InitializationPass or InitializationFail. The public waiting routines share one
 * polling loop, WaitFor, which reads the status and does not depend on the events.
 */
#include "InitializableSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace Quillomar {

using engine::Log;

void InitializableSystem::Start() {
    if (_initializeOnStart) StartInitialization();
}

void InitializableSystem::StartInitialization() {
    Log::Info("[" + className() + ".StartInitialization]");
    // Set before Initialize, which may report its result at once; set afterwards it would
    // overwrite that result.
    _initializationStatus = InitializationStatus::PENDING;
    Initialize();
}

void InitializableSystem::InitializationPass() {
    Log::Info("[" + className() + ".Initialize]: PASS");
    _initializationStatus = InitializationStatus::PASS;
    OnInitializationPass.Invoke();
}

void InitializableSystem::InitializationFail() {
    // Only a pending attempt can fail, so a repeated report neither raises the event again nor
    // schedules a second retry.
    if (_initializationStatus != InitializationStatus::PENDING) return;
    Log::Error("[" + className() + ".Initialize]: FAIL");
    _initializationStatus = InitializationStatus::FAIL;
    OnInitializationFail.Invoke();
    _initializationRetryCount += 1;
    float delay = GetRetryDelay();
    Log::Info("[{0}.Initialize]: RETRY after {1} seconds", className(), delay);
    Invoke([this] { StartInitialization(); }, delay);
}

// The count is raised before this is called, so the delays are 2, 4, 8, 16, 32 and then 64 seconds
// from the sixth failure on.
float InitializableSystem::GetRetryDelay() const {
    return std::pow(2.0f, std::min(_initializationRetryCount, 6.0f));
}

engine::Routine InitializableSystem::WaitFor(float waitInterval, bool acceptFail,
                                             float realStartTime, float maxTime) {
    // The system may die while a caller waits: a dead system never passes.
    engine::Ref<InitializableSystem> self = this;
    for (;;) {
        auto status = self ? self->_initializationStatus : InitializationStatus::NONE;
        if (status == InitializationStatus::PASS) co_return;
        if (acceptFail && status == InitializationStatus::FAIL) co_return;
        // An infinite maxTime is never reached, which is how the forms without a limit use this
        // loop. A pass and a time-out end the routine alike, so the caller has to check the status
        // afterwards.
        if (engine::Time::realtimeSinceStartup() - realStartTime >= maxTime) co_return;
        co_await engine::RealSeconds(waitInterval);
    }
}

engine::Routine InitializableSystem::WaitToInitialize(float waitInterval) {
    return WaitFor(waitInterval, false, 0, std::numeric_limits<float>::infinity());
}

engine::Routine InitializableSystem::WaitToInitializeOrTimeOut(float realStartTime, float maxTime,
                                                               float waitInterval) {
    return WaitFor(waitInterval, false, realStartTime, maxTime);
}

engine::Routine InitializableSystem::WaitToPassOrFail(float waitInterval) {
    return WaitFor(waitInterval, true, 0, std::numeric_limits<float>::infinity());
}

}  // namespace Quillomar
