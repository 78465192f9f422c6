#pragma once
// Back to the menu, leaving the treatment unfinished.
#include "engine/GameObject.h"

namespace game {

class HomeBtn : public engine::Component {
public:
    void GoHome();
};

}  // namespace game
