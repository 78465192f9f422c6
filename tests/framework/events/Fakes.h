/*
 * Replaces the analytics backend, the attribution service and the device with recorders that keep
 * their state in public fields. A test sets the answers in those fields beforehand and reads what
 * arrived afterwards. Building a FakeServices hands the three objects to the platform's global
 * slots and keeps raw pointers to them. The backend's asynchronous answers go through the
 * main-thread queue, so they arrive only as the app is stepped.
 */
#pragma once
// Stand-ins for the outside services, installed for one test and removed after it, that record
// what reaches them and answer as the test says.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/RemoteConfigAnalytics.h"

namespace events_test {

// One event as a service received it. No list at all means the call without parameters, and an
// empty list means a call that passed an empty one, so tests can tell the two apart.
struct Logged {
    std::string name;
    std::optional<std::vector<platform::EventParameter>> parameters;
};

// Answers each asynchronous step on the next frame, as the SDK answers on the main thread.
class FakeBackend : public platform::RemoteConfigAnalytics {
public:
    platform::DependencyStatus dependency = platform::DependencyStatus::Available;
    // Outcomes of the coming fetches, in order; Success once they are used up.
    std::deque<platform::RemoteConfigInfo> fetchOutcomes;
    // The transparent comparison lets GetValue look up a string_view without building a string
    // first.
    std::map<std::string, std::string, std::less<>> values;
    int checks = 0, fetches = 0;
    std::vector<std::string> consents;
    std::vector<Logged> logged;

    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> done) override {
        ++checks;
        // The status is copied when the check begins, so changing the field afterwards affects
        // only later checks.
        engine::MainThread::Post([done, status = dependency] { done(status); });
    }
    platform::BackendApp DefaultApp() const override { return {"[DEFAULT]", "test.app"}; }
    void SetConsent(platform::ConsentType type, platform::ConsentStatus status) override {
        consents.push_back(std::string(platform::Name(type)) +
                           (status == platform::ConsentStatus::Granted ? " granted" : " denied"));
    }
    void FetchAndActivate(std::function<void()> done) override {
        ++fetches;
        platform::RemoteConfigInfo outcome{platform::LastFetchStatus::Success,
                                           platform::FetchFailureReason::Invalid};
        if (!fetchOutcomes.empty()) {
            outcome = fetchOutcomes.front();
            fetchOutcomes.pop_front();
        }
        // info_ changes just before done runs, so a callback that asks for info() sees the outcome
        // of its own fetch, while earlier callers still see the previous one. The lambda holds
        // this, so the fake must be alive when the queue runs.
        engine::MainThread::Post([this, done, outcome] {
            info_ = outcome;
            done();
        });
    }
    platform::RemoteConfigInfo info() const override { return info_; }
    std::string GetValue(std::string_view key) const override {
        auto it = values.find(key);
        // A key without a value reads as an empty text, not as an error.
        return it == values.end() ? "" : it->second;
    }
    void LogEvent(std::string_view name,
                  const std::vector<platform::EventParameter>& parameters) override {
        logged.push_back({std::string(name), parameters});
    }
    void LogEvent(std::string_view name) override {
        logged.push_back({std::string(name), std::nullopt});
    }

private:
    platform::RemoteConfigInfo info_;
};

class FakeAttribution : public platform::Attribution {
public:
    bool initializes = true;  // reports itself initialized once started
    int starts = 0;
    std::map<std::string, std::string> global;
    std::vector<Logged> events;
    std::vector<platform::AttributionAdRevenue> revenues;
    std::vector<bool> dataSharingLimits;
    int trackingOptIns = 0;

    void Start() override { ++starts; }
    // Needs both the flag and a counted Start, so a test can hold the service back with
    // initializes, or reset it by zeroing starts.
    bool IsInitialized() const override { return initializes && starts > 0; }
    void SendEvent(std::string_view name,
                   const std::vector<platform::EventParameter>& attributes) override {
        events.push_back({std::string(name), attributes});
    }
    void AdRevenue(const platform::AttributionAdRevenue& revenue) override {
        revenues.push_back(revenue);
    }
    // Keeps the last value given for a key, ignores the third argument and always reports success.
    bool SetGlobalProperty(std::string_view key, std::string_view value, bool) override {
        global[std::string(key)] = value;
        return true;
    }
    void LimitDataSharing(bool limit) override { dataSharingLimits.push_back(limit); }
    void TrackingOptIn() override { ++trackingOptIns; }
};

class FakeDevice : public platform::Device {
public:
    platform::DeviceFacts deviceFacts;
    const platform::DeviceFacts& facts() const override { return deviceFacts; }
};

// Installs the fakes for the life of a test and puts the defaults back after it.
struct FakeServices {
    // Borrowed pointers: the platform slots own the fakes, so these are good only while the fakes
    // stay installed.
    FakeBackend* backend;
    FakeAttribution* attribution;
    FakeDevice* device;
    FakeServices() {
        auto b = std::make_unique<FakeBackend>();
        auto a = std::make_unique<FakeAttribution>();
        auto d = std::make_unique<FakeDevice>();
        // The raw pointers are taken before the moves below, which leave b, a and d empty.
        backend = b.get();
        attribution = a.get();
        device = d.get();
        platform::RemoteConfigAnalytics::Set(std::move(b));
        platform::Attribution::Set(std::move(a));
        platform::Device::Set(std::move(d));
    }
    ~FakeServices() {
        platform::RemoteConfigAnalytics::Set(nullptr);
        platform::Attribution::Set(nullptr);
        platform::Device::Set(nullptr);
    }
};

// The text values of one logged event, in order; "?" for other kinds.
inline std::vector<std::string> Texts(const Logged& e) {
    std::vector<std::string> out;
    // An event without parameters gives an empty result. The vector from value_or is a temporary
    // that the loop keeps alive.
    for (const auto& p : e.parameters.value_or(std::vector<platform::EventParameter>{})) {
        // A parameter k with the text v becomes "k=v", while a parameter f holding 1.5 becomes
        // "f=?".
        const auto* text = std::get_if<std::string>(&p.value);
        out.push_back(p.name + "=" + (text ? *text : "?"));
    }
    return out;
}

}  // namespace events_test
