#pragma once
// The sound and music switches of the menu's settings panel, and its closing.
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace game {

class Settings : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Toggle> _SoundToggle;
    engine::Ref<engine::Toggle> _MusicToggle;
    void Validate() const override;

    void ToggleMusic(bool enable);
    void ToggleSound(bool enable);
    // Through the popup stack when the panel is an open popup, so the stack does not keep it;
    // a panel shown without the stack is only hidden.
    void CloseSettings();

protected:
    void Start() override;
};

}  // namespace game
