#pragma once
// The remote-configuration and analytics backend as an initializable system: it passes once the
// SDK is usable and a fetch of remote values has succeeded, and retries every failure. Events
// logged while the SDK check runs are held and sent, in order, when it answers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/InitializableSystem.h"
#include "platform/RemoteConfigAnalytics.h"

namespace Quillomar {

struct FirebaseEvent {
    std::string eventName;
    // None for an event without parameters.
    std::optional<std::vector<platform::EventParameter>> parameters;
};

class FirebaseManager : public SingletonInitializableSystem<FirebaseManager> {
public:
    std::vector<FirebaseEvent> eventList;
    bool _checkingDependencies = true;
    std::optional<platform::BackendApp> app;

    // The activated value's text; empty for a key the backend does not define. Valid once the
    // system has passed.
    std::string GetValue(std::string_view key) const;

    void LogEvent(const std::string& eventName, std::vector<platform::EventParameter> parameters);
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue);

    // What the consent flow's outcome allows the ad features of analytics: storage and user
    // data once ads may be requested, personalisation never for an app directed at children.
    // Until it is told, nothing of the ads is granted.
    void SetAdConsent(bool adsAllowed, bool childDirected);

protected:
    void Initialize() override;

private:
    void OnDependenciesChecked(platform::DependencyStatus status);
    void InitializeRemoteConfig();
    void OnFetched();
    void SendHeldEvents();
    void ApplyAdConsent();

    bool _adsAllowed = false;
    bool _childDirected = true;
};

}  // namespace Quillomar
