#pragma once
// Offers to quit the application when the back key goes down with no popup open.
#include <vector>

#include "Popup.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ExitPanel : public engine::Component {
public:
    // Scene data.
    engine::Ref<Popup> _popup;
    engine::Ref<engine::Button> exitButton;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    void Validate() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Quit();
    void ClosePopup();
    bool prevFrameWithPopupsClosed = true;
};

}  // namespace Quillomar
