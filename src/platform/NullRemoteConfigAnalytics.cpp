/*
 * Answers through the main thread's queue instead of calling back inline, so callers meet the same
 * order of events as with a real backend.
 */
#include "NullRemoteConfigAnalytics.h"

#include "engine/core/MainThread.h"

namespace platform {

void NullRemoteConfigAnalytics::CheckAndFixDependencies(
    std::function<void(DependencyStatus)> done) {
    engine::MainThread::Post(
        [done = std::move(done)] { done(DependencyStatus::UnavailableDisabled); });
}

void NullRemoteConfigAnalytics::FetchAndActivate(std::function<void()> done) {
    engine::MainThread::Post(std::move(done));
}

}  // namespace platform
