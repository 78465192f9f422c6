#pragma once
// One tooth: its kind, quadrant, state and cavity, the images of each state, and the outline that
// pulses while a tool that targets it is held (the tool says so, see ToothTool). The tools call the
// treatment operations, which fade the state's image and finally make the tooth healthy.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"

namespace game {

class Carie;
class ToothTool;

class Diente : public engine::Component {
public:
    enum class TiposDiente : int32_t { pala = 0, incisivo = 1, colmillo = 2, muela = 3 };
    enum class ZonasDiente : int32_t {
        arribaIzquierda = 0,
        arribaDerecha = 1,
        abajoIzquierda = 2,
        abajoDerecha = 3,
    };
    enum class EstadosDiente : int32_t { sano = 0, sucio = 1, sarro = 2, roto = 3, muerto = 4 };
    static constexpr int kEstadosDienteCount = 5;
    enum class EstadosCarie : int32_t { sano = 0, carie = 1, esperandoEmpaste = 2 };

    // Scene data.
    TiposDiente _TipoDiente = TiposDiente::pala;
    EstadosDiente _EstadoDiente = EstadosDiente::sano;
    ZonasDiente _ZonaDiente = ZonasDiente::arribaIzquierda;
    engine::Ref<engine::GameObject> _DienteBase;  // the healthy tooth
    engine::Ref<engine::SpriteRenderer> _Suciedad;
    engine::Ref<engine::SpriteRenderer> _Sarro;
    engine::Ref<Carie> _Carie;
    engine::Ref<engine::GameObject> _DienteRoto;       // its last child is the missing piece
    engine::Ref<engine::GameObject> _PiezaDienteRoto;  // the missing piece (its transform)
    engine::Ref<engine::GameObject> _DienteMuerto;
    engine::Ref<engine::Collider2D> _Trigger;
    engine::Ref<engine::ParticleEmitter> _DoneParticle;
    engine::Ref<engine::SpriteRenderer> _OutlineRenderer;
    void Validate() const override;

    EstadosDiente EstadoDiente() const { return _EstadoDiente; }
    void SetEstadoDiente(EstadosDiente v) { _EstadoDiente = v; }
    TiposDiente TipoDiente() const { return _TipoDiente; }
    void SetTipoDiente(TiposDiente v) { _TipoDiente = v; }
    ZonasDiente ZonaDiente() const { return _ZonaDiente; }
    void SetZonaDiente(ZonasDiente v) { _ZonaDiente = v; }
    // World position in the mouth, taken when the tooth starts.
    engine::Vector2 StartPosition() const { return _StartPosition; }
    void SetStartPosition(engine::Vector2 v) { _StartPosition = v; }
    // Computed from the cavity on every read (and stored); sano without an active cavity.
    EstadosCarie EstadoCarie();
    // Stores the value only; the next read computes it again.
    void SetEstadoCarie(EstadosCarie v) { _EstadoCarie = v; }

    // Puts the tooth into a state and shows its images. A broken molar is healthy.
    void Init(EstadosDiente estadoDiente, EstadosCarie estadoCarie);

    // Treatment operations, called by the tools once per contact step unless said.
    void LimpiarDiente();                       // brush
    void QuitarSarro();                         // hook
    void QuitarCarie();                         // drill
    void PonerEmpaste();                        // filling tool
    engine::Transform* GetTrozoDiente() const;  // the missing piece
    void ArreglarDienteRoto();                  // tweezers: the piece flies back in place
    void QuitarDienteMuerto();                  // pliers: taken out, drawn above the mouth
    void ColocarDiente();                       // pliers: a new tooth is placed

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The outline pulses between half and full alpha until the next stop.
    void TakeMe();
    void ToolGrapped(const ToothTool* tool);
    // Fades the outline out over 0.1 s.
    void StopTakeMe();
    void Done();

    engine::Vector2 _StartPosition;
    engine::Vector2 _startPositionTrozo;
    EstadosCarie _EstadoCarie = EstadosCarie::sano;
    // Every sprite renderer under the tooth with its drawing layer at start.
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, std::string>> startLayers;
    engine::Tween takeMeTween;
};

}  // namespace game
