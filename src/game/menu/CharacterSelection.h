#pragma once
// The menu: a snapping list of slots showing the patients not yet treated in this launch, in
// random order, with arrows and a play button.
#include <memory>
#include <vector>

#include "Character.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollSnap.h"
#include "framework/foundation/Singleton.h"
#include "framework/popups/Popup.h"

namespace game {

class CharacterSelection : public Quillomar::Singleton<CharacterSelection> {
public:
    // Scene data.
    engine::Ref<Quillomar::Popup> _parentalPopup;
    engine::Ref<engine::GameObject> _CharactersParent;
    std::shared_ptr<engine::AudioClip> _ThemeClip;
    engine::Ref<engine::ScrollSnap> PanelScroller;
    engine::Ref<engine::GameObject> _LeftButton;
    engine::Ref<engine::GameObject> _RightButton;
    std::vector<std::shared_ptr<engine::Sprite>> charactersSpritesSad;
    std::vector<std::shared_ptr<engine::Sprite>> charactersSpritesHappy;
    void Validate() const override;

    static inline engine::Event<> OnGoBackButtonPressed;
    int selected_panel = 0;

    // Bound to the panel list's notification of a newly centred panel.
    void ArrowButtonsControl(int centeredPanel, int selectedPanel);
    void PressPlay();
    void LaunchGame(int character);

protected:
    void Start() override;
    void Update() override;

private:
    void LoadCharacters();
    std::vector<int> GetCharactersIDsToLoad() const;
};

}  // namespace game
