#pragma once
// The pliers of the Tongs stage: a dead tooth touched by the tips is pulled (a tilt, a shake and
// a twist that depend on its quadrant), carried to the cup and dropped in; the pliers dive out of
// view and come back holding a new healthy tooth, which snaps into its own gap when brought near
// it. The last gap filled ends the stage. A pulled tooth is held at the pliers' own position, so
// the scene draws them with their pivot at the tip.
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
    // The placing: a new tooth within about a fingertip (8 mm on a phone) of its gap snaps in.
    static constexpr float kGapReach = 1.2f;
    static constexpr float kPlaceDuration = 0.2f;

    static inline engine::Event<> TenezaGrapped;
    static inline engine::Event<> TenezaDropped;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _RemoveClip;
    std::shared_ptr<engine::AudioClip> _NewTeethClip;
    engine::Ref<engine::GameObject> _GrapArea;  // the tips
    // The handles; its local position is the world offset from the finger to the pliers.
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
    // An animation owns the pliers: drag begin does not move them, drag movement and drag end
    // are ignored.
    bool animating() const { return _Animating; }

    // Hands the pliers to their own animation for good.
    void ExitAnimation() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // A held dead tooth goes to the cup, a held new one to its gap, else the next dead tooth.
    std::optional<engine::Vector3> HintTarget() const override;
    const char* HintPrompt() const override;

    // The quadrant's first tilt (absolute), pull distance (world Y) and added twist.
    struct Pull {
        float tilt, distance, twist;
    };
    static Pull PullOf(Diente::ZonasDiente zona);

protected:
    engine::GameObject* Tip() const override { return _GrapArea.get(); }
    bool Needs(Diente& diente) const override {
        return diente.EstadoDiente() == Diente::EstadosDiente::muerto;
    }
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
