#pragma once
// Offers to quit the application when the back key goes down with no popup open.
#include <vector>

#include "Popup.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ExitPanel : public engine::Component {
public:
    // Scene data. Without an exit button, whatever guards the way out calls Quit itself (the
    // parents' age check does, so that a small child cannot leave by tapping the answer).
    engine::Ref<Popup> _popup;
    engine::Ref<engine::Button> exitButton;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    void Validate() const override;

    void Quit();

protected:
    void Awake() override;
    void Update() override;

private:
    void ClosePopup();
    bool prevFrameWithPopupsClosed = true;
};

}  // namespace Quillomar
