/*
 * Sets up the mouth for a treatment and moves its rinse water. Start runs Init, which places the
 * water and then gives each tooth a random state. FillWater stores the level, tells the listeners
 * and only then moves the image, so a listener reads the new level before the water has moved.
 */
#include "Boca.h"

#include <algorithm>

#include "Diente.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"

namespace game {

using Estados = Diente::EstadosDiente;

void Boca::Start() {
    Init();
}

void Boca::Init() {
    if (_Agua) _AguaStartPosition = _Agua->transform()->localPosition().xy();
    FillWater(0, true);
    for (const auto& diente : _Dientes) {
        auto estado = Estados(engine::Random::Range(0, Diente::kEstadosDienteCount));
        float draw = engine::Random::Value();
        // A dead tooth never gets a cavity; the others get one in about 30% of the draws.
        bool carie = estado != Estados::muerto && draw > 0.7f;
        if (diente)
            diente->Init(estado, carie ? Diente::EstadosCarie::carie : Diente::EstadosCarie::sano);
    }
}

void Boca::FillWater(float fillValue, bool direct) {
    _waterAmount = std::clamp(_waterAmount + fillValue, 0.0f, 1.0f);
    OnWaterFilled.Invoke();
    if (!_Agua) return;
    engine::Transform* agua = _Agua->transform();
    if (direct) {
        // Along the water's own up axis, in its parent's units.
        engine::Vector3 up = engine::RotateZ({0, _waterAmount - 1, 0}, agua->localRotation());
        agua->SetLocalPosition(agua->localPosition() + up);
    } else {
        // With a rest height of 2 and a level of 0.25 the water goes to 1.25.
        engine::Tweens::MoveLocalY(agua, _AguaStartPosition.y + _waterAmount - 1, 1);
    }
}

void Boca::Validate() const {
    Require(tf_dientes, "tf_dientes");
    Require(_Agua, "_Agua");
    Require(_Dientes, "_Dientes");
    RequireItems(_Gominolas, "_Gominolas");
}

}  // namespace game
