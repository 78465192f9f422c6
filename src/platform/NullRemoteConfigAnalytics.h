#pragma once
// The remote-configuration and analytics backend until one is installed: it reports itself
// unavailable, has no remote values, fails every fetch and drops every event. Its answers still
// come later on the main thread, as a real backend's do.
#include "RemoteConfigAnalytics.h"

namespace platform {

class NullRemoteConfigAnalytics : public RemoteConfigAnalytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    BackendApp DefaultApp() const override { return {}; }
    void SetConsent(ConsentType, ConsentStatus) override {}
    void FetchAndActivate(std::function<void()> done) override;
    RemoteConfigInfo info() const override {
        return {LastFetchStatus::Failure, FetchFailureReason::Error};
    }
    std::string GetValue(std::string_view) const override { return {}; }
    void LogEvent(std::string_view, const std::vector<EventParameter>&) override {}
    void LogEvent(std::string_view) override {}
};

}  // namespace platform
