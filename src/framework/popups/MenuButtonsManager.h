#pragma once
// Orders and hides a menu's buttons from a remote list: each entry names a button's object, says
// whether it is hidden, and its position in the list is the button's place among its siblings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class MenuButtonsManager : public engine::Component {
public:
    struct MenuButtonSettings {
        std::string id;
        bool hidden = false;
    };

    // Scene data.
    std::vector<engine::Ref<engine::Button>> _menuButtons;
    std::string _settingsRemoteKey = "games_settings";
    std::vector<MenuButtonSettings> _defaultSettings;
    void Validate() const override { Require(_menuButtons, "_menuButtons"); }

    void SetButtons(const std::vector<MenuButtonSettings>& settings);
    // The list a remote text holds; none when it is not such a list.
    static std::optional<std::vector<MenuButtonSettings>> ParseSettings(std::string_view text);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ReadRemoteSettings();
};

}  // namespace Quillomar
