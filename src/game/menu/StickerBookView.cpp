/*
 * Shows the saved stickers in the scene and makes a tapped place pop.
 */
#include "StickerBookView.h"

#include "StickerBook.h"
#include "engine/tween/Tweens.h"

namespace game {

void StickerBookView::OnEnable() {
    Refresh();
}

void StickerBookView::Refresh() {
    for (size_t id = 0; id < _Stickers.size(); ++id)
        if (_Stickers[id]) _Stickers[id]->SetActive(StickerBook::Has(int(id)));
}

void StickerBookView::Pop(int id) {
    if (id < 0 || size_t(id) >= _Places.size() || !_Places[size_t(id)]) return;
    pops_.resize(_Places.size());
    engine::Transform* place = _Places[size_t(id)]->transform();
    // Stopping the old pop and resetting the scale makes a quick second tap start from 1;
    // otherwise it would swing back to a half-grown size.
    pops_[size_t(id)].Kill();
    place->SetLocalScale({1, 1, 1});
    // Two yoyo loops take the place from 1 to 1.15 and back in 0.24 s.
    pops_[size_t(id)] = engine::Tweens::Scale(place, kPopScale, kPopBeat)
                            .SetEase(engine::Ease::OutQuad)
                            .SetLoops(2, engine::LoopType::Yoyo);
}

void StickerBookView::Validate() const {
    RequireItems(_Places, "_Places");
    RequireItems(_Stickers, "_Stickers");
}

}  // namespace game
