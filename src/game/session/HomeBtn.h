#pragma once
// Back to the menu, leaving the treatment unfinished: from its button, and from the back key in
// the game, which does the same so that the key never leaves the app in the middle of a
// treatment.
#include "engine/core/GameObject.h"

namespace game {

class HomeBtn : public engine::Component {
public:
    void GoHome();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
