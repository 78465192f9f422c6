#include "Diente.h"

#include "Carie.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "framework/audio/AudioManager.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/Tenazas.h"

namespace game {

using engine::Color;
using engine::SpriteRenderer;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
void SetAlpha(SpriteRenderer* renderer, float alpha) {
    if (!renderer) return;
    Color c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
}
// Lowers the alpha of an overlay by one brush or hook step; true when it is then 0 or less.
bool FadeStep(SpriteRenderer* renderer) {
    if (!renderer) return true;
    Color c = renderer->color();
    c.a -= 0.01f;
    renderer->SetColor(c);
    return c.a <= 0;
}

// The tools whose grab makes the teeth they can treat pulse: the tool's grabbed and released
// events and the tooth's handlers for them, subscribed in this order.
struct ToolHighlight {
    void (*subscribe)(Diente*);
    void (*unsubscribe)(Diente*);
};

template <auto& Grapped, auto OnGrapped, auto& Dropped, auto OnDropped>
constexpr ToolHighlight Highlight() {
    return {[](Diente* d) {
                Grapped.Add(d, OnGrapped);
                Dropped.Add(d, OnDropped);
            },
            [](Diente* d) {
                Grapped.Remove(d, OnGrapped);
                Dropped.Remove(d, OnDropped);
            }};
}

constexpr ToolHighlight kToolHighlights[] = {
    Highlight<Tenazas::TenezaGrapped, &Diente::TenezasGrapped, Tenazas::TenezaDropped,
              &Diente::TenezasDropped>(),
    Highlight<Cepillo::CepilloGrapped, &Diente::CepilloGrapped, Cepillo::CepilloDropped,
              &Diente::CepilloDropped>(),
    Highlight<Gancho::GanchoGrapped, &Diente::GanchoGrapped, Gancho::GanchoDropped,
              &Diente::GanchoDropped>(),
    Highlight<Pinzas::PinzasGrapped, &Diente::PinzasGrapped, Pinzas::PinzasDropped,
              &Diente::PinzasDropped>(),
    Highlight<Fresa::FresaGrapped, &Diente::FresaGrapped, Fresa::FresaDropped,
              &Diente::FresaDropped>(),
    Highlight<Empastador::EmpastadorGrapped, &Diente::EmpastadorGrapped,
              Empastador::EmpastadorDropped, &Diente::EmpastadorDropped>(),
};

}  // namespace

void Diente::OnEnable() {
    for (const ToolHighlight& tool : kToolHighlights) tool.subscribe(this);
}

void Diente::OnDisable() {
    for (const ToolHighlight& tool : kToolHighlights) tool.unsubscribe(this);
}

void Diente::Start() {
    _StartPosition = transform()->position().xy();
    if (_PiezaDienteRoto) _startPositionTrozo = _PiezaDienteRoto->transform()->position().xy();
    startLayers.clear();
    // Kinds further back in the arch draw behind the front teeth where they overlap.
    for (SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        renderer->SetSortingOrder(renderer->sortingOrder() - int(_TipoDiente));
        startLayers.emplace_back(renderer, renderer->sortingLayerName());
    }
}

Diente::EstadosCarie Diente::EstadoCarie() {
    if (!_Carie || !_Carie->gameObject()->activeSelf()) {
        _EstadoCarie = EstadosCarie::sano;
    } else if (_Carie->EmpastePuesto()) {
        _EstadoCarie = _Carie->CarieQuitada() ? EstadosCarie::sano : EstadosCarie::carie;
    } else {
        _EstadoCarie =
            _Carie->CarieQuitada() ? EstadosCarie::esperandoEmpaste : EstadosCarie::carie;
    }
    return _EstadoCarie;
}

void Diente::Init(EstadosDiente estadoDiente, EstadosCarie estadoCarie) {
    if (estadoDiente == EstadosDiente::roto && _TipoDiente == TiposDiente::muela)
        estadoDiente = EstadosDiente::sano;
    _EstadoDiente = estadoDiente;
    _EstadoCarie = estadoCarie;
    bool roto = estadoDiente == EstadosDiente::roto;
    bool muerto = estadoDiente == EstadosDiente::muerto;
    SetActive(_DienteBase, !roto && !muerto);
    if (_Suciedad) _Suciedad->gameObject()->SetActive(estadoDiente == EstadosDiente::sucio);
    if (_Sarro) _Sarro->gameObject()->SetActive(estadoDiente == EstadosDiente::sarro);
    if (_Carie) _Carie->gameObject()->SetActive(estadoCarie != EstadosCarie::sano);
    SetActive(_DienteRoto, roto);
    SetActive(_DienteMuerto, muerto);
    SetAlpha(_OutlineRenderer.get(), 0);
    if (roto && _DienteRoto) {
        engine::Transform* broken = _DienteRoto->transform();
        if (broken->childCount() == 0) {
            engine::Log::Warning("Diente {0}: the broken tooth has no piece", gameObject()->name());
            return;
        }
        _PiezaDienteRoto = broken->GetChild(broken->childCount() - 1)->gameObject();
        _PiezaDienteRoto->SetActive(false);
    }
}

void Diente::Done() {
    if (_DoneParticle) _DoneParticle->Play();
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->PlaySound("acierto", 1);
}

void Diente::LimpiarDiente() {
    if (!FadeStep(_Suciedad.get())) return;
    CepilloDropped();
    Done();
    _EstadoDiente = EstadosDiente::sano;
}

void Diente::QuitarSarro() {
    if (!FadeStep(_Sarro.get())) return;
    GanchoDropped();
    Done();
    _EstadoDiente = EstadosDiente::sano;
}

void Diente::QuitarCarie() {
    if (!_Carie || !_Carie->QuitarCarie()) return;
    FresaDropped();
    Done();
}

void Diente::PonerEmpaste() {
    if (!_Carie || !_Carie->PonerEmpaste()) return;
    EmpastadorDropped();
    Done();
}

engine::Transform* Diente::GetTrozoDiente() const {
    return _PiezaDienteRoto ? _PiezaDienteRoto->transform() : nullptr;
}

void Diente::ArreglarDienteRoto() {
    _EstadoDiente = EstadosDiente::sano;
    PinzasDropped();
    if (!_PiezaDienteRoto) return;
    engine::Transform* piece = _PiezaDienteRoto->transform();
    if (auto* renderer = _PiezaDienteRoto->GetComponent<SpriteRenderer>())
        renderer->SetSortingLayerName("DienteBase");
    if (_DienteRoto) piece->SetParent(_DienteRoto->transform());
    // A piece shown larger in the tweezers goes back to its own size on the way home.
    engine::Tweens::Scale(piece, engine::Vector3::one(), 0.2f);
    engine::Ref<Diente> self = this;
    engine::Tweens::Move(piece, engine::Vector3(_startPositionTrozo), 0.2f).OnComplete([self] {
        if (!self) return;
        if (self->_DoneParticle) self->_DoneParticle->Play();
        self->Init(EstadosDiente::sano, self->EstadoCarie());
        if (auto* audio = Quillomar::AudioManager::Instance()) audio->PlaySound("acierto", 1);
    });
}

void Diente::QuitarDienteMuerto() {
    if (_Trigger) _Trigger->SetEnabled(false);
    for (auto& [renderer, layer] : startLayers)
        if (renderer) renderer->SetSortingLayerName("Drag");
    takeMeTween.Kill();
    SetAlpha(_OutlineRenderer.get(), 0);
}

void Diente::ColocarDiente() {
    Done();
    for (auto& [renderer, layer] : startLayers)
        if (renderer) renderer->SetSortingLayerName(layer);
}

void Diente::TakeMe() {
    if (!_OutlineRenderer) return;
    // A second grab before the drop must not leave the first pulse running.
    takeMeTween.Kill();
    SetAlpha(_OutlineRenderer.get(), 0.5f);
    takeMeTween =
        engine::Tweens::Fade(_OutlineRenderer.get(), 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
}

void Diente::StopTakeMe() {
    takeMeTween.Kill();
    if (_OutlineRenderer) takeMeTween = engine::Tweens::Fade(_OutlineRenderer.get(), 0, 0.1f);
}

void Diente::TakeMeIf(bool canTreat) {
    if (canTreat) TakeMe();
}

void Diente::TenezasGrapped() {
    TakeMeIf(_EstadoDiente == EstadosDiente::muerto);
}
void Diente::CepilloGrapped() {
    TakeMeIf(_EstadoDiente == EstadosDiente::sucio);
}
void Diente::GanchoGrapped() {
    TakeMeIf(_EstadoDiente == EstadosDiente::sarro);
}
void Diente::PinzasGrapped(Diente* diente) {
    TakeMeIf(diente == this && _EstadoDiente == EstadosDiente::roto);
}
void Diente::FresaGrapped() {
    TakeMeIf(EstadoCarie() == EstadosCarie::carie);
}
void Diente::EmpastadorGrapped() {
    TakeMeIf(EstadoCarie() == EstadosCarie::esperandoEmpaste);
}

void Diente::Validate() const {
    Require(_DienteBase, "_DienteBase");
    Require(_Suciedad, "_Suciedad");
    Require(_Sarro, "_Sarro");
    Require(_Carie, "_Carie");
    Require(_DienteRoto, "_DienteRoto");
    Require(_PiezaDienteRoto, "_PiezaDienteRoto");
    Require(_DienteMuerto, "_DienteMuerto");
    Require(_Trigger, "_Trigger");
    Require(_DoneParticle, "_DoneParticle");
    Require(_OutlineRenderer, "_OutlineRenderer");
}

}  // namespace game
