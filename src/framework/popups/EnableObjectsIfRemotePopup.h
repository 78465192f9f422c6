#pragma once
// Switches two groups of objects by whether the remote popups document names a popup: with it
// `toEnable` shows and `toDisable` hides, without it (or with an unreadable document) the reverse.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillomar {

class EnableObjectsIfRemotePopup : public engine::Component {
public:
    // Scene data.
    std::string remotePopupName;
    std::vector<engine::Ref<engine::GameObject>> toEnable;
    std::vector<engine::Ref<engine::GameObject>> toDisable;
    void Validate() const override;

    void OnPopupInfoReady();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
