#pragma once
// The cavity drawn on a tooth: a decay image over a hole image. Drilling fades the decay, filling
// fades the hole.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Carie : public engine::Component {
public:
    // Scene data.
    int _carieActual = -1;                                 // the look; out of range: a random one
    engine::Ref<engine::SpriteRenderer> _carieRenderer;    // decay, on top
    engine::Ref<engine::SpriteRenderer> _cavidadRenderer;  // the hole under it
    std::vector<std::shared_ptr<engine::Sprite>> _CariesSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _EmpastesSprites;  // same index as the decay
    void Validate() const override;

    bool EmpastePuesto() const { return _EmpastePuesto; }
    // Hides the hole image when true, shows it when false.
    void SetEmpastePuesto(bool v);
    bool CarieQuitada() const { return _CarieQuitada; }
    // Hides the decay image when true, shows it when false.
    void SetCarieQuitada(bool v);

    // -1 stands for _carieActual.
    void Init(int carieActual, bool empastePuesto);
    // One step of the drill: the decay fades by 0.02; true once it is gone.
    bool QuitarCarie();
    // One step of the filling tool: the hole fades by 0.02; true once it is filled.
    bool PonerEmpaste();

protected:
    void Start() override;

private:
    bool _EmpastePuesto = false;
    bool _CarieQuitada = false;
};

}  // namespace game
