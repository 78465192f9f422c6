#pragma once
// Back to the menu, leaving the treatment unfinished.
#include "engine/core/GameObject.h"

namespace game {

class HomeBtn : public engine::Component {
public:
    void GoHome();
};

}  // namespace game
