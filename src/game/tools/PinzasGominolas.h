#pragma once
// The candy tweezers of the Candies stage: a candy touched by the tips is picked and carried;
// brought near the cup it jumps in. The last candy dropped ends the stage.
#include <memory>

#include "StageTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/mouth/Gominola.h"

namespace game {

class PinzasGominolas : public StageTool {
public:
    static constexpr float kPickDuration = 0.1f;  // the candy settles into the tips
    static constexpr float kCupReach = 1;         // drops when the tips are this near the cup
    static constexpr float kJumpHeight = 1;
    static constexpr float kJumpDuration = 0.2f;
    static constexpr float kCupLeaveDelay = 0.4f;

    static inline engine::Event<> PinzasGominolasGrapped;
    static inline engine::Event<> PinzasGominolasDropped;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _InteractionClip;
    engine::Ref<engine::GameObject> _GrapArea;
    void Validate() const override;

    PinzasGominolas();

    // Also releases the candies' wiggle and stops every tween of the tweezers first.
    void ExitAnimation() override;
    void OnDrag(engine::PointerEventData& e) override;

    // A held candy goes to the cup, else the tips go to the next candy on a tooth.
    std::optional<engine::Vector3> HintTarget() const override;

    // The candy in the tips; null while none is held (also while one flies to the cup).
    Gominola* gominolaAgarrada() const { return _gominolaAgarrada.get(); }
    // A candy is held or still on its way into the cup.
    bool estaGominolaAgarrada() const { return _estaGominolaAgarrada; }

protected:
    engine::GameObject* Tip() const override { return _GrapArea.get(); }
    bool Picks(Gominola& gominola) const override { return !gominola.Dropped(); }
    void OnTipEnter(engine::Collider2D* other) override;

private:
    void DejarGominolaEnVaso();

    engine::Ref<Gominola> _gominolaAgarrada;
    bool _estaGominolaAgarrada = false;
};

}  // namespace game
