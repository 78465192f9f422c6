#pragma once
// Sends an analytics event on every tap of the button on its object.
#include <string>
#include <vector>

#include "EventManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

struct FirebaseParameter {
    std::string paramName;
    std::string paramValue;
};

class ButtonTapEvent : public engine::Component {
public:
    // Scene data.
    std::string eventName = "button_tap";
    std::vector<FirebaseParameter> parameters{{"button_name", ""}, {"button_screen_name", ""}};

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTap();

    std::vector<EventManager::Parameter> _parameters;
    engine::Ref<engine::Button> button_;
};

}  // namespace Quillomar
