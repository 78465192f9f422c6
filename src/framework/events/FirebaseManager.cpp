/*
 * Brings the SDK up through a chain of callbacks: Initialize asks for the dependency check,
 * OnDependenciesChecked releases the held events, sets the consent and starts the fetch, and
 * OnFetched reports pass or fail. The flag _checkingDependencies decides whether LogEvent stores
 * an event or hands it straight to the backend. A retry runs the whole chain again, so events are
 * held again during its check.
 */
#include "FirebaseManager.h"

#include "engine/util/Log.h"

namespace Quillomar {

using engine::Log;
using platform::RemoteConfigAnalytics;

std::string FirebaseManager::GetValue(std::string_view key) const {
    return RemoteConfigAnalytics::Get().GetValue(key);
}

void FirebaseManager::LogEvent(const std::string& eventName,
                               std::vector<platform::EventParameter> parameters) {
    if (_checkingDependencies)
        eventList.push_back({eventName, std::move(parameters)});
    else
        RemoteConfigAnalytics::Get().LogEvent(eventName, parameters);
}

void FirebaseManager::LogEvent(const std::string& eventName) {
    // Held as nullopt rather than an empty list, so that SendHeldEvents can later choose the
    // backend call without parameters.
    if (_checkingDependencies)
        eventList.push_back({eventName, std::nullopt});
    else
        RemoteConfigAnalytics::Get().LogEvent(eventName);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
    LogEvent(eventName, {{parameterName, parameterValue}});
}

void FirebaseManager::Initialize() {
    // Needed although the flag starts as true: on a retry the previous answer has already cleared
    // it.
    _checkingDependencies = true;
    // The answer may come after this object is gone.
    engine::Ref<FirebaseManager> self = this;
    RemoteConfigAnalytics::Get().CheckAndFixDependencies([self](platform::DependencyStatus s) {
        if (self) self->OnDependenciesChecked(s);
    });
}

void FirebaseManager::SendHeldEvents() {
    // Takes the events out first and leaves the member empty, so a later check starts with an
    // empty list and sends nothing twice.
    auto held = std::move(eventList);
    eventList.clear();
    auto& backend = RemoteConfigAnalytics::Get();
    for (const auto& e : held) {
        if (e.parameters)
            backend.LogEvent(e.eventName, *e.parameters);
        else
            backend.LogEvent(e.eventName);
    }
}

void FirebaseManager::OnDependenciesChecked(platform::DependencyStatus status) {
    // Cleared before the status is looked at, so a failed check also ends the holding and empties
    // the list.
    _checkingDependencies = false;
    SendHeldEvents();
    if (status != platform::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {0}", platform::Name(status));
        InitializationFail();
        return;
    }
    auto& backend = RemoteConfigAnalytics::Get();
    app = backend.DefaultApp();
    backend.SetConsent(platform::ConsentType::AnalyticsStorage, platform::ConsentStatus::Granted);
    ApplyAdConsent();
    InitializeRemoteConfig();
}

void FirebaseManager::SetAdConsent(bool adsAllowed, bool childDirected) {
    _adsAllowed = adsAllowed;
    _childDirected = childDirected;
    // Until a check has succeeded app is empty and the two flags just keep the answer;
    // OnDependenciesChecked applies them once app is set.
    if (app) ApplyAdConsent();
}

void FirebaseManager::ApplyAdConsent() {
    using platform::ConsentStatus;
    using platform::ConsentType;
    auto status = [](bool granted) {
        return granted ? ConsentStatus::Granted : ConsentStatus::Denied;
    };
    auto& backend = RemoteConfigAnalytics::Get();
    backend.SetConsent(ConsentType::AdStorage, status(_adsAllowed));
    backend.SetConsent(ConsentType::AdUserData, status(_adsAllowed));
    // With ads allowed and a child-directed app, storage and user data are granted but
    // personalisation is denied; the initial flags, false and true, deny all three.
    backend.SetConsent(ConsentType::AdPersonalization, status(_adsAllowed && !_childDirected));
}

void FirebaseManager::InitializeRemoteConfig() {
    Log::Info("[{0}] Initializing Remote Config...", "Quillomar." + className());
    engine::Ref<FirebaseManager> self = this;
    RemoteConfigAnalytics::Get().FetchAndActivate([self] {
        if (self) self->OnFetched();
    });
}

void FirebaseManager::OnFetched() {
    auto info = RemoteConfigAnalytics::Get().info();
    if (info.lastFetchStatus == platform::LastFetchStatus::Success) {
        InitializationPass();
        return;
    }
    std::string message =
        engine::Format("RemoteConfig status: {0}", platform::Name(info.lastFetchStatus));
    if (info.lastFetchStatus == platform::LastFetchStatus::Failure)
        message +=
            engine::Format("\nFailure Reason:{0}", platform::Name(info.lastFetchFailureReason));
    Log::Error(message);
    InitializationFail();
}

}  // namespace Quillomar
