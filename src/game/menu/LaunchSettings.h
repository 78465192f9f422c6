#pragma once
// The launch's frame-rate set-up: the game aims at the refresh rate of the screen it shows on.
#include "engine/core/Component.h"

namespace game {

class LaunchSettings : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
