/*
 * Enters the current patient's sticker in the book when the component is enabled, then shows it
 * after a delay with a scale and shake animation.
 */
#include "StickerReward.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/menu/DataAcces.h"
#include "game/menu/StickerBook.h"
#include "game/tools/StageTool.h"

namespace game {

void StickerReward::Awake() {
    if (_Sticker) {
        // Remembered before Award shrinks the sticker, as the size its pop grows back to.
        restScale_ = _Sticker->transform()->localScale();
        _Sticker->SetActive(false);
    }
}

void StickerReward::OnEnable() {
    StartRoutine(Award());
}

engine::Routine StickerReward::Award() {
    const int patient = DataAcces::GetCurrentCharacter();
    // Earned before the wait, so leaving the scene during the delay does not lose the sticker.
    StickerBook::Earn(patient);
    co_await engine::Seconds(kDelay);
    if (!_Sticker) co_return;
    if (_Portrait && patient >= 0 && patient < int(_Portraits.size()))
        _Portrait->SetSprite(_Portraits[size_t(patient)]);
    engine::Transform* sticker = _Sticker->transform();
    // Shrunk while still hidden, so it does not flash at full size.
    sticker->SetLocalScale(restScale_ * 0.01f);
    _Sticker->SetActive(true);
    engine::Tweens::Scale(sticker, restScale_, kPopSeconds).SetEase(engine::Ease::OutBack);
    engine::Tweens::ShakeRotation(sticker, kPopSeconds * 2, {0, 0, 10}, 6, 0);
    StageTool::PlayClip(_FanfareClip);
}

void StickerReward::Validate() const {
    Require(_Sticker, "_Sticker");
    Require(_Portrait, "_Portrait");
    Require(_FanfareClip, "_FanfareClip");
}

}  // namespace game
