#pragma once
// The treated patient's sticker, won at the celebration: when the celebration shows, the sticker
// goes into the book at once, and a moment later (after the jingle's opening) it pops up beside
// the laughing patient with a short fanfare and stays until the scene changes. The flow of the
// celebration is untouched.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class StickerReward : public engine::Component {
public:
    static constexpr float kDelay = 1.2f;  // after the celebration starts
    static constexpr float kPopSeconds = 0.5f;

    // Scene data: the sticker's root (hidden until it pops), the portrait drawn on it and the
    // portraits by patient id, and the fanfare.
    engine::Ref<engine::GameObject> _Sticker;
    engine::Ref<engine::SpriteRenderer> _Portrait;
    std::vector<std::shared_ptr<engine::Sprite>> _Portraits;
    std::shared_ptr<engine::AudioClip> _FanfareClip;
    void Validate() const override;

    bool shown() const { return _Sticker && _Sticker->activeSelf(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Award();

    engine::Vector3 restScale_{1, 1, 1};
};

}  // namespace game
