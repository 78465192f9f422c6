#pragma once
// The tweezers of the broken stage: they hold the missing piece of the first broken tooth in the
// mouth's list; touched to that tooth, the piece flies back into place. The tweezers then dive
// out of view and come back with the next piece, until no broken tooth is left.
//
// scene data:
//   object "Pinzas", inactive (the Dentist activates it), placed at its rest position above
//     tray slot 4 (tray.svg "slot4: 696,96"); draws tool_tweezers.svg with a SpriteRenderer on
//     this object. ToolArt::Rig(renderer, "sprites/game/tool_tweezers") adds the grab box and
//     the tip child (tip 46,30 px: (-0.34, 1.80) at pivot (0.5, 0.5), 100 px/unit).
//   _GrapArea: the tip object Rig returns; the piece hangs there.
//   _InteractionClip: AudioClip::Load("audio/new_tooth").
//   Dentist::_Pinzas: this component. Every tooth's _PiezaDienteRoto set.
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
