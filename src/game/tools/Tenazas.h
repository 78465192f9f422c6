#pragma once
// request from tools: a pulled tooth is set at the pliers' own position (their pivot), so load
// the pliers' art with its pivot in the jaws, e.g. Sprite::Load(name, 100, {0.5f, 0.943f}) (the
// tip, 80,24 of 160 x 420), and place them 1.86 units (times their scale) higher so they still
// rest on the tray; ToolArt::Rig follows the pivot. With the pivot at the centre the tooth hangs
// halfway down the pliers while carried.
//
// The pliers of the Tongs stage: a dead tooth touched by the tips is pulled (a tilt, a shake and
// a twist that depend on its quadrant), carried to the cup and dropped in; the pliers dive out of
// view and come back holding a new healthy tooth, which snaps into its own gap when brought near
// it. The last gap filled ends the stage.
//
// scene data:
//   object "Tenazas", inactive (the Dentist activates it), placed at its rest position above
//     tray slot 1 (tray.svg "slot1: 259,96"); draws tool_pliers.svg with the SpriteRenderer
//     below on this object. ToolArt::Rig(renderer, "sprites/game/tool_pliers") adds the grab box
//     and the tip child (tip 80,24 px: (0, 1.86) at pivot (0.5, 0.5), 100 px/unit).
//   _GrapArea: the tip object Rig returns; a held tooth hangs there.
//   _DragArea: a child at the handles; the finger holds the pliers there. Its local position is
//     taken as the world offset from the finger to the pliers' pivot, so for a scaled tool give
//     it the handles' offset in world units: for this art at scale 0.7, (0, -2.6) with the pivot
//     in the jaws, (0, -1.3) with it at the centre.
//   _SpriteRenderer: the renderer drawing the pliers.
//   _CloseSprite, _OpenSprite: the pliers without and with a tooth (both may be tool_pliers).
//   _RemoveClip: AudioClip::Load("audio/pliers_pull").
//   _NewTeethClip: AudioClip::Load("audio/new_tooth").
//   Dentist::_Tenazas: this component. Boca::tf_dientes set; the cup (Vaso) in the scene.
#include <memory>

#include "StageTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/mouth/Diente.h"

namespace game {

class Tenazas : public StageTool {
public:
    // The pull.
    static constexpr float kGripDuration = 0.2f;  // tips onto the tooth, with the first tilt
    static constexpr float kShakeDuration = 0.4f;
    static constexpr float kShakeStrength = 10;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kPullDuration = 0.2f;  // the pull, with the twist
    static constexpr float kStraightenDuration = 0.1f;
    static constexpr float kTilt = 20;  // degrees
    static constexpr float kPullDistance = 1.8f;
    static constexpr float kTwist = 20;  // degrees
    static constexpr float kPullWater = 0.1f;
    // The drop into the cup.
    static constexpr float kCupReach = 2;
    static constexpr float kDropAngle = 80;
    static constexpr float kDropTurnDuration = 0.2f;
    static constexpr float kToothJumpHeight = 2;
    static constexpr float kToothJumpDuration = 0.3f;
    static constexpr float kToothSpin = 1080;
    static constexpr float kDiveDepth = 7;
    static constexpr float kDiveDuration = 0.61f;
    static constexpr float kComeBackDuration = 0.2f;
    // The placing.
    static constexpr float kGapReach = 0.5f;
    static constexpr float kPlaceDuration = 0.2f;

    static inline engine::Event<> TenezaGrapped;
    static inline engine::Event<> TenezaDropped;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _RemoveClip;
    std::shared_ptr<engine::AudioClip> _NewTeethClip;
    engine::Ref<engine::GameObject> _GrapArea;
    engine::Ref<engine::GameObject> _DragArea;
    engine::Ref<engine::SpriteRenderer> _SpriteRenderer;
    std::shared_ptr<engine::Sprite> _CloseSprite;
    std::shared_ptr<engine::Sprite> _OpenSprite;
    void Validate() const override;

    Tenazas();

    bool EstaDienteAgarrado() const { return _estaDienteAgarrado; }
    // Shows the open pliers while a tooth is held, the closed ones otherwise.
    void SetEstaDienteAgarrado(bool v);
    Diente* dienteAgarrado() const { return _dienteAgarrado.get(); }
    // An animation owns the pliers: drag movement and drag end are ignored.
    bool animating() const { return _Animating; }

    // Hands the pliers to their own animation for good.
    void ExitAnimation() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The quadrant's first tilt (absolute), pull distance (world Y) and added twist.
    struct Pull {
        float tilt, distance, twist;
    };
    static Pull PullOf(Diente::ZonasDiente zona);

protected:
    engine::GameObject* Tip() const override { return _GrapArea.get(); }
    void OnTipEnter(engine::Collider2D* other) override;
    void Start() override;
    void OnDestroy() override;

private:
    // The pliers' target under the finger: the handle, not the pivot, follows it.
    void FollowPointer(engine::Vector3 pointer);
    void CheckColocarDiente();
    void CheckDejarDienteEnVaso();
    void IntercambiarDiente();
    void StartDrop();

    bool _estaDienteAgarrado = false;
    engine::Ref<Diente> _dienteAgarrado;
    engine::Vector2 _dragOffset;
    engine::Sequence DropDienteSequence;
    engine::Sequence GrapDienteSequence;
    bool _isDragging = false;
    bool _Animating = false;
};

}  // namespace game
