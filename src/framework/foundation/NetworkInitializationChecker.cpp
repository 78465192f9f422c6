/*
 * Awake subscribes to both result events of each watched system and starts the time-out. Each
 * event leads to a fresh count of the systems' statuses, so no tally is kept here that could
 * drift. When the count equals the list's size, the matching event fires, its subscriptions go and
 * the time-out is stopped.
 */
#include "NetworkInitializationChecker.h"

#include "engine/util/Log.h"

namespace Quillomar {

using engine::Log;

void NetworkInitializationChecker::Awake() {
    Log::Info("[" + className() + "] Awake");
    Singleton::Awake();
    for (auto& system : networkSystems) {
        if (!system) continue;
        system->OnInitializationPass.Add(this, &NetworkInitializationChecker::PassCheck);
        system->OnInitializationFail.Add(this, &NetworkInitializationChecker::FailCheck);
    }
    timeoutCoroutine = StartRoutine(TimeoutRoutine());
}

void NetworkInitializationChecker::OnDestroy() {
    Singleton::OnDestroy();
    StopPassChecks();
    StopFailChecks();
}

void NetworkInitializationChecker::StopPassChecks() {
    for (auto& system : networkSystems)
        if (system)
            system->OnInitializationPass.Remove(this, &NetworkInitializationChecker::PassCheck);
}

void NetworkInitializationChecker::StopFailChecks() {
    for (auto& system : networkSystems)
        if (system)
            system->OnInitializationFail.Remove(this, &NetworkInitializationChecker::FailCheck);
}

// Null entries are skipped, so they add to no status.
size_t NetworkInitializationChecker::CountWith(InitializationStatus status) const {
    size_t n = 0;
    for (auto& system : networkSystems)
        if (system && system->initializationStatus() == status) ++n;
    return n;
}

// The handle is emptied so that a second call stops nothing.
void NetworkInitializationChecker::StopTimeout() {
    if (timeoutCoroutine) StopRoutine(timeoutCoroutine);
    timeoutCoroutine = {};
}

void NetworkInitializationChecker::PassCheck() {
    if (CountWith(InitializationStatus::PASS) != networkSystems.size()) return;
    Log::Info("[" + className() + "] All systems pass initialization!");
    OnSystemsInitialized.Invoke();
    StopPassChecks();
    StopTimeout();
}

void NetworkInitializationChecker::FailCheck() {
    if (CountWith(InitializationStatus::FAIL) != networkSystems.size()) return;
    Log::Info("[" + className() + "] All systems failed to initialze!");
    OnSystemsFailed.Invoke();
    StopFailChecks();
    StopTimeout();
}

engine::Routine NetworkInitializationChecker::TimeoutRoutine() {
    // Real seconds, so a frozen game does not hold the time-out back.
    co_await engine::RealSeconds(timeoutSecondsToFail);
    // Emptied first, so that StopTimeout can't later act on a routine that has run out.
    timeoutCoroutine = {};
    // One pass is enough to keep the time-out silent: with 1 of 3 passed and 2 pending, no event
    // fires here and PassCheck still waits for the rest.
    if (CountWith(InitializationStatus::PASS) > 0) co_return;
    Log::Info("[" + className() + "] All systems failed to initialze at timeout!");
    OnSystemsFailed.Invoke();
    StopFailChecks();
}

void NetworkInitializationChecker::Validate() const {
    Require(networkSystems, "networkSystems");
}

}  // namespace Quillomar
