/*
 * Draws a tooth's cavity as two images and tracks its treatment in two flags. Init picks the look
 * and resets the flags; QuitarCarie and PonerEmpaste then fade one image a little per call and set
 * their flag at the end. Neither checks the other, so the order of drilling and filling is up to
 * the caller.
 */
#include "Carie.h"

#include "engine/util/Random.h"

namespace game {

namespace {
// Lowers a renderer's alpha by one step; true when it is then 0 or less.
bool FadeStep(engine::SpriteRenderer* renderer) {
    // A missing image counts as faded, so the treatment ends at once instead of never.
    if (!renderer) return true;
    engine::Color c = renderer->color();
    c.a -= 0.02f;
    renderer->SetColor(c);
    return c.a <= 0;
}

void Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}
}  // namespace

void Carie::SetEmpastePuesto(bool v) {
    _EmpastePuesto = v;
    Show(_cavidadRenderer, !v);
}

void Carie::SetCarieQuitada(bool v) {
    _CarieQuitada = v;
    Show(_carieRenderer, !v);
}

void Carie::Start() {
    Init(-1, false);
}

void Carie::Init(int carieActual, bool empastePuesto) {
    int index = carieActual == -1 ? _carieActual : carieActual;
    int count = int(_CariesSprites.size());
    if (count > 0) {  // none is reported by Validate
        // With 3 sprites, an index of 7 or -1 becomes a random 0 to 2, stored so that a later
        // Init(-1) repeats the look.
        if (index < 0 || index >= count) index = engine::Random::Range(0, count);
        _carieActual = index;
        if (_carieRenderer) _carieRenderer->SetSprite(_CariesSprites[index]);
        // The filling list may be shorter than the decay list; the hole then keeps the sprite it
        // has.
        if (_cavidadRenderer && index < int(_EmpastesSprites.size()))
            _cavidadRenderer->SetSprite(_EmpastesSprites[index]);
    }
    _CarieQuitada = false;
    SetEmpastePuesto(empastePuesto);
}

bool Carie::QuitarCarie() {
    if (FadeStep(_carieRenderer.get())) SetCarieQuitada(true);
    return _CarieQuitada;
}

bool Carie::PonerEmpaste() {
    if (FadeStep(_cavidadRenderer.get())) SetEmpastePuesto(true);
    return _EmpastePuesto;
}

void Carie::Validate() const {
    Require(_carieRenderer, "_carieRenderer");
    Require(_cavidadRenderer, "_cavidadRenderer");
    Require(_CariesSprites, "_CariesSprites");
    Require(_EmpastesSprites, "_EmpastesSprites");
}

}  // namespace game
