#pragma once
// The remote-configuration and analytics backend: the operations the framework needs of its SDK.
// Asynchronous steps answer on the main thread. The app installs the implementation at start-up
// (InstallServices).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EventParameter.h"

namespace platform {

// The SDK's names, printed by name in the logs (the misspelling is the SDK's).
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
// `Invalid` means the last fetch has not failed.
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

std::string_view Name(DependencyStatus status);
std::string_view Name(LastFetchStatus status);
std::string_view Name(FetchFailureReason reason);
std::string_view Name(ConsentType type);

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
};

// The SDK's default app object.
struct BackendApp {
    std::string name = "[DEFAULT]";
    std::string appId;
};

class RemoteConfigAnalytics {
public:
    virtual ~RemoteConfigAnalytics() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual BackendApp DefaultApp() const = 0;
    virtual void SetConsent(ConsentType type, ConsentStatus status) = 0;

    // Fetches the remote values and activates them; `done` runs on the main thread, after which
    // info() tells how it went.
    virtual void FetchAndActivate(std::function<void()> done) = 0;
    virtual RemoteConfigInfo info() const = 0;
    // The text form of the activated value; empty for a key the backend does not define.
    virtual std::string GetValue(std::string_view key) const = 0;

    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
    virtual void LogEvent(std::string_view name) = 0;

    // The installed backend; until one is installed (or after Set(nullptr)), a
    // NullRemoteConfigAnalytics.
    static RemoteConfigAnalytics& Get();
    static void Set(std::unique_ptr<RemoteConfigAnalytics> backend);
};

}  // namespace platform
