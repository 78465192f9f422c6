#pragma once
// Installs the remote ad timing document "AdSettings" in the ads manager. Called by scene wiring
// once the remote configuration is ready and before the ads manager initializes, which reads the
// phase lengths once.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "framework/ads/AdsConfiguration.h"

namespace Quillomar {

class RemoteAdsConfigurationSetter : public engine::Component {
public:
    std::string REMOTE_CONFIG_JSON_NAME = "AdSettings";

    void SetAdsConfigurationFromRemote();
    // The document under `key`, checked; none when it cannot be read.
    static std::optional<AdsConfiguration> Read(const std::string& key);
    static std::optional<AdsConfiguration> FromDocument(const nlohmann::json& document);
};

}  // namespace Quillomar
