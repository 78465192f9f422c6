#pragma once
// A button that opens a named remote-config popup whatever its conditions.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ButtonForceOpenRemoteConfigPopup : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Button> _button;
    std::string _popupName;
    void Validate() const override;

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillomar
