/*
 * Waits for the remote configuration, reads one JSON document by key and passes the banner
 * settings it gives to the collapsible banner manager. Start either applies them at once or
 * subscribes Apply, which unsubscribes itself when it runs; OnDestroy does so for a component that
 * goes first.
 */
#include "RemoteCollapsableBannerConfigurationSetter.h"

#include "engine/util/Log.h"
#include "framework/ads/CollapsibleBannerManager.h"
#include "framework/events/FirebaseManager.h"
#include "framework/events/RemoteDocument.h"

namespace Quillomar {

namespace {

std::optional<CollapsibleBannerConfiguration> Read(const std::string& key) {
    auto document = RemoteDocument::Object(key);
    return document ? RemoteCollapsableBannerConfigurationSetter::FromDocument(*document)
                    : std::nullopt;
}

}  // namespace

std::optional<CollapsibleBannerConfiguration>
RemoteCollapsableBannerConfigurationSetter::FromDocument(const nlohmann::json& document) {
    CollapsibleBannerConfiguration c;
    // The chain stops at the first field that fails, and the half-filled settings are then dropped
    // whole, so remote values never mix with defaults after a failed read.
    bool read = RemoteDocument::Read(document, "Enabled", c.Enabled) &&
                RemoteDocument::Read(document, "StartingGame", c.StartingGame) &&
                RemoteDocument::Read(document, "Frequency", c.Frequency) &&
                RemoteDocument::Read(document, "MaxSecondsInGame", c.MaxSecondsInGame);
    if (!read) return std::nullopt;
    return c;
}

void RemoteCollapsableBannerConfigurationSetter::Start() {
    FirebaseManager* firebase = FirebaseManager::Instance();
    // With no FirebaseManager, nothing is subscribed and the banner manager keeps what it has.
    if (firebase && firebase->IsInitialized())
        Apply();
    else if (firebase)
        firebase->OnInitializationPass.Add(this,
                                           &RemoteCollapsableBannerConfigurationSetter::Apply);
}

void RemoteCollapsableBannerConfigurationSetter::OnDestroy() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this,
                                              &RemoteCollapsableBannerConfigurationSetter::Apply);
}

void RemoteCollapsableBannerConfigurationSetter::Apply() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this,
                                              &RemoteCollapsableBannerConfigurationSetter::Apply);
    auto config = Read(REMOTE_CONFIG_JSON_NAME);
    if (!config)
        engine::Log::Warning(
            "CollapsibleBannerManager: Error retrieving json from RemoteConfig with key '" +
            REMOTE_CONFIG_JSON_NAME + "'");
    // A failed read still installs something: a default configuration replaces whatever the
    // manager held. Negatives are removed before the manager sees the settings.
    CollapsibleBannerConfiguration installed = config.value_or(CollapsibleBannerConfiguration{});
    installed.RemoveNegatives();
    if (auto* manager = CollapsibleBannerManager::Instance())
        manager->SetCollapsibleBannerCofiguration(installed);
}

}  // namespace Quillomar
