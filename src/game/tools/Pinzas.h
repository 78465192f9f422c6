#pragma once
// The tweezers of the broken stage: they hold the missing piece of the first broken tooth in the
// mouth's list; touched to that tooth, the piece flies back into place. The tweezers then dive
// out of view and come back with the next piece, until no broken tooth is left.
#include <memory>

#include "StageTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/mouth/Diente.h"

namespace game {

class Pinzas : public StageTool {
public:
    static constexpr float kFetchDepth = 7;  // units below the rest position, out of view
    static constexpr float kFetchWait = 0.3f;
    static constexpr float kFetchRise = 0.3f;

    // The argument is the tooth whose piece the tweezers hold.
    static inline engine::Event<Diente*> PinzasGrapped;
    static inline engine::Event<> PinzasDropped;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _InteractionClip;
    engine::Ref<engine::GameObject> _GrapArea;
    // How much larger than on its tooth the held piece shows, so a child sees what it carries.
    float _PieceScale = 1;
    void Validate() const override;

    Pinzas();

    // The tooth whose piece is held; null between a placing and the next piece.
    Diente* dienteAgarrado() const { return _dienteAgarrado.get(); }
    bool isInteractable() const { return _interactable; }

    // Sinks to 5 units below the rest position (absolute), then switches off.
    void ExitAnimation() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    engine::GameObject* Tip() const override { return _GrapArea.get(); }
    bool Needs(Diente& diente) const override {
        return diente.EstadoDiente() == Diente::EstadosDiente::roto;
    }
    // Only the broken tooth whose piece the tweezers hold.
    bool Targets(Diente& diente) const override {
        return &diente == _dienteAgarrado.get() && Needs(diente);
    }
    void OnTipEnter(engine::Collider2D* other) override;
    void Start() override;

private:
    void CargarTrozoDiente();
    void AnimacionCargarTrozoDiente();

    engine::Ref<Diente> _dienteAgarrado;
    bool _interactable = true;
    bool _dragging = false;
    engine::Sequence cargarDienteSequence;
};

}  // namespace game
