#pragma once
// Installs the remote document "CollapsibleSettings" in the collapsible banner manager once the
// remote configuration is ready; an unreadable document leaves the defaults, with a warning.
#include <string>

#include "engine/core/Component.h"

namespace Quillomar {

class RemoteCollapsableBannerConfigurationSetter : public engine::Component {
public:
    std::string REMOTE_CONFIG_JSON_NAME = "CollapsibleSettings";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace Quillomar
