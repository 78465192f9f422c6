#pragma once
// The game aims at the screen's refresh rate, and the screen never dims by itself: a child
// watching a treatment touches nothing for a while.
#include "engine/core/Component.h"

namespace Quillomar {

class NeverSleepPhone : public engine::Component {
protected:
    void Start() override;
};

}  // namespace Quillomar
