/*
 * Turns the backend's enums into text for the logs and holds the installed backend in a
 * ServiceSlot. The Name overloads return views of string literals, so the results stay valid for
 * the whole run.
 */
#include "RemoteConfigAnalytics.h"

#include "NullRemoteConfigAnalytics.h"
#include "ServiceSlot.h"

namespace platform {

std::string_view Name(DependencyStatus status) {
    // Indexed by the enum's value, so the entries must keep the enumerators' order.
    static constexpr std::string_view kNames[] = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther",
    };
    // A negative value turns into a huge index, so one bound check covers both ends: 8 and -1 both
    // give "UnavailableOther".
    auto i = size_t(status);
    return i < std::size(kNames) ? kNames[i] : "UnavailableOther";
}

std::string_view Name(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the enum.
    return "Pending";
}

std::string_view Name(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Error";
}

std::string_view Name(ConsentType type) {
    switch (type) {
        case ConsentType::AnalyticsStorage:
            return "AnalyticsStorage";
        case ConsentType::AdStorage:
            return "AdStorage";
        case ConsentType::AdUserData:
            return "AdUserData";
        case ConsentType::AdPersonalization:
            return "AdPersonalization";
    }
    return "AnalyticsStorage";
}

RemoteConfigAnalytics& RemoteConfigAnalytics::Get() {
    return ServiceSlot<RemoteConfigAnalytics, NullRemoteConfigAnalytics>::Get();
}

// Destroys the previous backend, so references taken earlier from Get() must not be used
// afterwards.
void RemoteConfigAnalytics::Set(std::unique_ptr<RemoteConfigAnalytics> backend) {
    ServiceSlot<RemoteConfigAnalytics, NullRemoteConfigAnalytics>::Set(std::move(backend));
}

}  // namespace platform
