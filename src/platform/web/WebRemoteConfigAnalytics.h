#pragma once
// The remote-configuration and analytics backend of a browser page.
//
// Remote values come from "remote_config.json" beside the page, fetched from the page's own
// origin (a relative address, so no other site is ever asked); when that fails or is not a
// document, the packaged "config/remote_config.json" stands in and the fetch reports `Failure`.
// The browser's own cache keeps the document between visits. Events are appended to
// analytics.jsonl in the data folder, after the backend's limits, as on a desktop.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "JsonLinesFile.h"
#include "platform/RemoteConfigAnalytics.h"
#include "platform/RemoteValues.h"

namespace platform {

class WebRemoteConfigAnalytics : public RemoteConfigAnalytics {
public:
    static constexpr const char* kDocument = "remote_config.json";
    static constexpr const char* kPackagedConfig = "config/remote_config";
    static constexpr size_t kMaxDocumentBytes = 4 << 20;
    static constexpr unsigned kTimeoutMs = 10000;

    explicit WebRemoteConfigAnalytics(std::filesystem::path dataFolder);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    BackendApp DefaultApp() const override;
    void SetConsent(ConsentType type, ConsentStatus status) override;
    void FetchAndActivate(std::function<void()> done) override;
    RemoteConfigInfo info() const override { return state_->info; }
    std::string GetValue(std::string_view key) const override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
    void LogEvent(std::string_view name) override;

    // What a fetch leads to: the fetched document's values, or else the packaged ones.
    struct State {
        RemoteValues::Values values;
        RemoteConfigInfo info;
        std::function<void()> done;
        void Answer(int status, std::string_view body);
    };

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
    JsonLinesFile events_;
};

}  // namespace platform
