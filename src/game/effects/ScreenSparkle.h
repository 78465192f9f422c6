#pragma once
// A sparkle wherever the finger touches a screen made of interface (the menu and its popups),
// drawn above everything: the world's touch sparkle would show under the interface there.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class ScreenSparkle : public engine::Component {
public:
    static constexpr float kSpread = 80;  // canvas units the sparks fly out
    static constexpr float kSeconds = 0.45f;

    // Scene data: the sparks, on a canvas above every other, anchored at its lower left corner.
    std::vector<engine::Ref<engine::Image>> _Sparks;
    void Validate() const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Burst(engine::Vector2 screen);
};

}  // namespace game
