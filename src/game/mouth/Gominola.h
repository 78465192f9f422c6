#pragma once
// A candy stuck on the teeth. It wiggles while a tool that needs it is held, until it is picked.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

class ToothTool;

class Gominola : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> _SpriteRenderer;
    std::vector<std::shared_ptr<engine::Sprite>> _Sprites;
    void Validate() const override;

    // The candy was dropped in the cup.
    bool Dropped() const { return _Dropped; }
    void SetDropped(bool v) { _Dropped = v; }

    // Not dropped, a random image, a random turn.
    void Init();
    // Picked by the tweezers: stops wiggling for good and is drawn above the mouth.
    void Drag();
    void PickMeAnimation();
    void PickMeAnimationStop();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ToolGrapped(const ToothTool* tool);
    void Unsubscribe();

    bool _Dropped = false;
    engine::Tween _pickMeTween;
};

}  // namespace game
