#pragma once
// One patient slot of the menu.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Character : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Image> _CharacterImage;
    void Validate() const override;

    void Init(int character);
    int character() const { return _character; }
    // Bound to the slot's button.
    void CharacterSelected();

private:
    int _character = 0;
};

}  // namespace game
