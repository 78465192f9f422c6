#pragma once
// Installs the remote document "CollapsibleSettings" in the collapsible banner manager once the
// remote configuration is ready; an unreadable document leaves the defaults, with a warning.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "framework/ads/CollapsibleBannerConfiguration.h"

namespace Quillomar {

class RemoteCollapsableBannerConfigurationSetter : public engine::Component {
public:
    // The settings a document gives; none when a field has the wrong type.
    static std::optional<CollapsibleBannerConfiguration> FromDocument(
        const nlohmann::json& document);
    std::string REMOTE_CONFIG_JSON_NAME = "CollapsibleSettings";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace Quillomar
