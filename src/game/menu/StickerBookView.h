#pragma once
// The sticker book in the menu: one place per patient, showing that patient's sticker once it
// is won and an empty place until then, read afresh whenever the book opens (the parents' area
// may have cleared it meanwhile). It works by picture alone; a tapped place pops.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class StickerBookView : public engine::Component {
public:
    static constexpr float kPopScale = 1.15f;
    static constexpr float kPopBeat = 0.12f;

    // Scene data: each place, and the sticker shown in it, by patient id.
    std::vector<engine::Ref<engine::GameObject>> _Places;
    std::vector<engine::Ref<engine::GameObject>> _Stickers;
    void Validate() const override;

    void Refresh();
    // The place of patient `id` was tapped.
    void Pop(int id);

protected:
    void OnEnable() override;

private:
    std::vector<engine::Tween> pops_;
};

}  // namespace game
