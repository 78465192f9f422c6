/*
 * Dresses the patient by id and moves the eyes' group. Update sends the eyes towards the finger,
 * or back to the rest position that Start records, while a shake hands them to Dizzy's spiral
 * until it has played out.
 */
#include "Paciente.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"

namespace game {

using engine::Vector2;

namespace {
// A missing renderer or an index outside the list leaves the present sprite as it is.
void SetSprite(const engine::Ref<engine::SpriteRenderer>& renderer,
               const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int index) {
    if (renderer && index >= 0 && index < int(sprites.size())) renderer->SetSprite(sprites[index]);
}
}  // namespace

void Paciente::Init(int CurrentCaracter) {
    if (CurrentCaracter < 0 || CurrentCaracter >= int(_Characters.size())) {
        engine::Log::Warning("Paciente: no images for patient {0}", CurrentCaracter);
        return;  // a stored id may be anything; no eye index is made from it
    }
    SetSprite(_Cuerpo, _Characters, CurrentCaracter);
    // Each patient has two neighbouring entries: id 3 takes eyes 6 and 7.
    SetSprite(_OjoIzquierdo, _Eyes, 2 * CurrentCaracter);
    SetSprite(_OjoDerecho, _Eyes, 2 * CurrentCaracter + 1);
}

void Paciente::Start() {
    if (_Ojos) _OjosPosicionInicial = _Ojos->transform()->position().xy();
    if (_Accelerometer) _Accelerometer->OnShake.Add(this, &Paciente::Dizzy);
}

void Paciente::OnDestroy() {
    if (_Accelerometer) _Accelerometer->OnShake.Remove(this, &Paciente::Dizzy);
}

void Paciente::Update() {
    // The spiral moves the same transform, so following pauses until it ends.
    if (!_Ojos || dizzyTween.IsPlaying()) return;
    engine::Camera* camera = engine::Camera::main();
    if (engine::Input::GetMouseButton(0) && camera) {
        Vector2 finger = camera->ScreenToWorldPoint(engine::Input::mousePosition()).xy();
        Vector2 offset = (finger - _OjosPosicionInicial) * kFollowFactor;
        float length = offset.magnitude();
        // A finger 5 units away shifts the eyes by 0.5; one 10 units away would give 1.0, which is
        // shortened to 0.8 in the same direction. The division is only reached with a length above
        // 0.8, so never with zero.
        if (length > kMaxEyesOffset) offset = offset * (kMaxEyesOffset / length);
        MoveEyes(_OjosPosicionInicial + offset, 0.2f);
    } else {
        MoveEyes(_OjosPosicionInicial, 0.3f);
    }
}

void Paciente::MoveEyes(Vector2 target, float duration) {
    // Called on each frame that follows or returns, so the target may shift between calls; the
    // latest move is kept for Dizzy to kill.
    eyesTween = engine::Tweens::Move(_Ojos->transform(), engine::Vector3(target), duration);
}

void Paciente::Dizzy() {
    if (!_Ojos) return;
    eyesTween.Kill();
    dizzyTween = engine::Tweens::Spiral(_Ojos->transform(), 2, {0, 0, 1},
                                        engine::SpiralMode::ExpandThenContract, 2, 50, 10, false);
}

void Paciente::Validate() const {
    Require(_Cuerpo, "_Cuerpo");
    Require(_Ojos, "_Ojos");
    Require(_OjoIzquierdo, "_OjoIzquierdo");
    Require(_OjoDerecho, "_OjoDerecho");
    Require(_Boca, "_Boca");
    Require(_Accelerometer, "_Accelerometer");
    Require(_Characters, "_Characters");
    Require(_Eyes, "_Eyes");
}

}  // namespace game
