#pragma once
// The patient in the game scene: body and eyes by patient id. The eyes follow the finger a
// little and spin when the device is shaken (its accelerometer's OnShake).
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"
#include "framework/foundation/Accelerometer.h"

namespace game {

class Boca;

class Paciente : public engine::Component {
public:
    static constexpr float kFollowFactor = 0.1f;
    static constexpr float kMaxEyesOffset = 0.8f;  // world units from the rest position

    // Scene data.
    engine::Ref<engine::SpriteRenderer> _Cuerpo;
    engine::Ref<engine::GameObject> _Ojos;  // the eyes' group (its transform)
    engine::Ref<engine::SpriteRenderer> _OjoIzquierdo;
    engine::Ref<engine::SpriteRenderer> _OjoDerecho;
    engine::Ref<Boca> _Boca;
    engine::Ref<Quillomar::Accelerometer> _Accelerometer;
    std::vector<std::shared_ptr<engine::Sprite>> _Characters;  // bodies by id
    std::vector<std::shared_ptr<engine::Sprite>> _Eyes;        // left at 2 id, right at 2 id + 1
    void Validate() const override;

    // Dresses the patient with the images of that id.
    void Init(int CurrentCaracter);

    engine::Vector2 OjosPosicionInicial() const { return _OjosPosicionInicial; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Dizzy();
    void MoveEyes(engine::Vector2 target, float duration);

    engine::Vector2 _OjosPosicionInicial;
    engine::Tween eyesTween;
    engine::Tween dizzyTween;
};

}  // namespace game
