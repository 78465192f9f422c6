#pragma once
// The sound and music switches of the menu's settings panel.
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
    void CloseSettings() { gameObject()->SetActive(false); }

protected:
    void Start() override;
};

}  // namespace game
