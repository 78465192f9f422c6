#pragma once
// One tile of the promotion bar: a game's icon that fades in, cycles through the game's icons,
// and, when chosen, pulses and sways. A tap opens the store scene with the game featured, or the
// game's store link.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quillomar::CrossPromo {

// What a tile tap does.
enum class BannerGameClickAction { GAME = 0, STORE = 1 };

class CrossPromoBarGameBox : public engine::Component {
public:
    // Scene data (the template's).
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Image> m_gameIcon;
    engine::Ref<engine::CanvasGroup> m_group;
    engine::Ref<engine::Button> m_button;

    bool m_hasIcon = true;
    int Index = 0;
    BannerGameClickAction m_redirectTo = BannerGameClickAction::STORE;

    bool HasIcon() const { return m_hasIcon; }
    CrossPromoBarGameBox* Initialize(int index, BannerGameClickAction redirectTo);
    void LoadData();
    void Show();
    void DrowAttention();
    void Click();
    // The one step that leaves the app: the game's bar link through the address opener.
    void OpenGameLink();

    void Validate() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CR_FadeIn(float duration);
    engine::Routine CR_ZoomAnimation(float maxScaleVariation);
    engine::Routine CR_RotateAnimation(float maxAngle);
};

}  // namespace Quillomar::CrossPromo
