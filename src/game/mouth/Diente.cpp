/*
 * Runs one tooth through its treatment. Init sets the state and switches the images to match; the
 * tools then call the treatment operations, which fade an overlay step by step or move the tooth's
 * parts, and end with particles and a sound. The cavity keeps its own progress in Carie, and
 * EstadoCarie derives the state from it. Apart from that, the static ToothTool events start and
 * stop the outline pulse, whose single tween is shared by TakeMe, StopTakeMe and
 * QuitarDienteMuerto.
 */
#include "Diente.h"

#include "Carie.h"
#include "ToothTool.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "framework/audio/AudioManager.h"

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
    // Without an overlay there is nothing to fade, so the treatment completes on its first step.
    if (!renderer) return true;
    Color c = renderer->color();
    // From full alpha this takes about 100 steps, twice as many as the 0.02 steps in Carie.
    c.a -= 0.01f;
    renderer->SetColor(c);
    return c.a <= 0;
}

}  // namespace

void Diente::OnEnable() {
    ToothTool::Grapped.Add(this, &Diente::ToolGrapped);
    ToothTool::Dropped.Add(this, &Diente::StopTakeMe);
}

// Must mirror OnEnable, or the tool events would go on calling a disabled tooth.
void Diente::OnDisable() {
    ToothTool::Grapped.Remove(this, &Diente::ToolGrapped);
    ToothTool::Dropped.Remove(this, &Diente::StopTakeMe);
}

void Diente::Start() {
    _StartPosition = transform()->position().xy();
    if (_PiezaDienteRoto) _startPositionTrozo = _PiezaDienteRoto->transform()->position().xy();
    startLayers.clear();
    // Kinds further back in the arch draw behind the front teeth where they overlap.
    for (SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        // The enum value is the distance back: a muela (3) with order 10 ends at 7, a pala (0)
        // stays at 10.
        renderer->SetSortingOrder(renderer->sortingOrder() - int(_TipoDiente));
        startLayers.emplace_back(renderer, renderer->sortingLayerName());
    }
}

// Both flags of the cavity decide. Not drilled is carie, even when the filling flag is set;
// drilled but not filled is esperandoEmpaste; drilled and filled is sano. A missing or inactive
// cavity object is sano whatever its flags say.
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
    // Replaced before anything is stored or shown, so a muela asked to be roto is sano in its
    // state and its images alike.
    if (estadoDiente == EstadosDiente::roto && _TipoDiente == TiposDiente::muela)
        estadoDiente = EstadosDiente::sano;
    _EstadoDiente = estadoDiente;
    _EstadoCarie = estadoCarie;
    bool roto = estadoDiente == EstadosDiente::roto;
    bool muerto = estadoDiente == EstadosDiente::muerto;
    // Dirt and tartar are overlays, so the base stays visible under them; only a broken or dead
    // tooth has a picture of its own in its place.
    SetActive(_DienteBase, !roto && !muerto);
    if (_Suciedad) _Suciedad->gameObject()->SetActive(estadoDiente == EstadosDiente::sucio);
    if (_Sarro) _Sarro->gameObject()->SetActive(estadoDiente == EstadosDiente::sarro);
    // Depends on the cavity state alone, so a tooth that is otherwise healthy can still show a
    // cavity.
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
        // The piece is found by position: it has to stay the last child of the broken tooth, or
        // another part would be hidden and handed to the tweezers.
        _PiezaDienteRoto = broken->GetChild(broken->childCount() - 1)->gameObject();
        _PiezaDienteRoto->SetActive(false);
    }
}

void Diente::Done() {
    if (_DoneParticle) _DoneParticle->Play();
    if (auto* audio = Quillomar::AudioManager::Instance())
        audio->PlaySound("acierto", {.volume = 1});
}

void Diente::LimpiarDiente() {
    if (!FadeStep(_Suciedad.get())) return;
    // Ends the pulse although the tool may still be held, because this tooth needs it no longer.
    StopTakeMe();
    Done();
    _EstadoDiente = EstadosDiente::sano;
}

void Diente::QuitarSarro() {
    if (!FadeStep(_Sarro.get())) return;
    StopTakeMe();
    Done();
    _EstadoDiente = EstadosDiente::sano;
}

void Diente::QuitarCarie() {
    // Carie has already set its flag when this returns true, so no state is written here; the next
    // EstadoCarie call works it out.
    if (!_Carie || !_Carie->QuitarCarie()) return;
    StopTakeMe();
    Done();
}

void Diente::PonerEmpaste() {
    if (!_Carie || !_Carie->PonerEmpaste()) return;
    StopTakeMe();
    Done();
}

engine::Transform* Diente::GetTrozoDiente() const {
    return _PiezaDienteRoto ? _PiezaDienteRoto->transform() : nullptr;
}

void Diente::ArreglarDienteRoto() {
    // The state is healthy from here on, but the images change only when the piece lands 0.2 s
    // later and the callback runs Init.
    _EstadoDiente = EstadosDiente::sano;
    StopTakeMe();
    if (!_PiezaDienteRoto) return;
    engine::Transform* piece = _PiezaDienteRoto->transform();
    if (auto* renderer = _PiezaDienteRoto->GetComponent<SpriteRenderer>())
        renderer->SetSortingLayerName("DienteBase");
    if (_DienteRoto) piece->SetParent(_DienteRoto->transform());
    // A piece shown larger in the tweezers goes back to its own size on the way home.
    engine::Tweens::Scale(piece, engine::Vector3::one(), 0.2f);
    // The callback runs after the flight, so it checks that the tooth still exists before touching
    // it.
    engine::Ref<Diente> self = this;
    engine::Tweens::Move(piece, engine::Vector3(_startPositionTrozo), 0.2f).OnComplete([self] {
        if (!self) return;
        if (self->_DoneParticle) self->_DoneParticle->Play();
        // Reads the cavity state on landing, so repairing the break leaves an untreated cavity in
        // place.
        self->Init(EstadosDiente::sano, self->EstadoCarie());
        if (auto* audio = Quillomar::AudioManager::Instance())
            audio->PlaySound("acierto", {.volume = 1});
    });
}

void Diente::QuitarDienteMuerto() {
    if (_Trigger) _Trigger->SetEnabled(false);
    // Only the layer name on the renderer changes; the one in startLayers is kept for
    // ColocarDiente to restore.
    for (auto& [renderer, layer] : startLayers)
        if (renderer) renderer->SetSortingLayerName("Drag");
    // The pulse has to end before the alpha is set, or it would write its own value over the 0.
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
    // Swings between 0.5 and 1, one second each way, and repeats until the tween is killed.
    takeMeTween =
        engine::Tweens::Fade(_OutlineRenderer.get(), 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
}

void Diente::StopTakeMe() {
    // Every drop reaches every enabled tooth, so this also runs where no pulse was started.
    takeMeTween.Kill();
    if (_OutlineRenderer) takeMeTween = engine::Tweens::Fade(_OutlineRenderer.get(), 0, 0.1f);
}

void Diente::ToolGrapped(const ToothTool* tool) {
    if (tool && tool->Targets(*this)) TakeMe();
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
