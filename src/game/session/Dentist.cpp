#include "Dentist.h"

#include <algorithm>

#include "Paciente.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/scenes/SceneLoader.h"
#include "game/effects/Celebration.h"
#include "game/menu/DataAcces.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"

namespace game {

using Estado = Diente::EstadosDiente;
using EstadoCarie = Diente::EstadosCarie;

namespace {

template <typename Pred>
bool AnyTooth(Pred pred) {
    Boca* boca = Boca::Instance();
    if (!boca) return false;
    return std::ranges::any_of(boca->Dientes(),
                               [&](const engine::Ref<Diente>& d) { return d && pred(*d); });
}
bool AnyToothIs(Estado estado) {
    return AnyTooth([&](Diente& d) { return d.EstadoDiente() == estado; });
}
bool AnyCavityIs(EstadoCarie carie) {
    return AnyTooth([&](Diente& d) { return d.EstadoCarie() == carie; });
}
bool AllCandiesDropped() {
    Boca* boca = Boca::Instance();
    if (!boca) return true;
    return std::ranges::all_of(boca->Gominolas(),
                               [](const engine::Ref<Gominola>& g) { return !g || g->Dropped(); });
}

}  // namespace

const char* Dentist::GameStateName(GameState state) {
    switch (state) {
        case GameState::Intro:
            return "Intro";
        case GameState::Candies:
            return "Candies";
        case GameState::Tongs:
            return "Tongs";
        case GameState::Wash:
            return "Wash";
        case GameState::broken:
            return "broken";
        case GameState::Cavities:
            return "Cavities";
        case GameState::Filling:
            return "Filling";
        case GameState::Ending:
            return "Ending";
    }
    return "Unknown";
}

void Dentist::SetCurrentGameState(GameState state) {
    _currentGameState = state;
    OnGameStateChange.Invoke(state);
}

void Dentist::OnEnable() {
    OnGameStateChange.Add(this, &Dentist::GameStateChanged);
}

void Dentist::OnDisable() {
    OnGameStateChange.Remove(this, &Dentist::GameStateChanged);
}

void Dentist::SetToolActive(engine::Component* tool, const char* field, bool active) {
    if (!tool) {
        engine::Log::Warning("Dentist: {0} is not set", field);
        return;
    }
    tool->gameObject()->SetActive(active);
}

void Dentist::Start() {
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->PlayMusic(_ThemeClip, 0.1f);
    DataAcces::SetCanShowAddInMenu(true);
    if (_FirstCamera) _FirstCamera->priority = 1;
    if (_GamePlayCamera) _GamePlayCamera->priority = 0;
    if (_Bandeja) _Bandeja->SetActive(false);
    SetToolActive(_Tenazas.get(), "_Tenazas", false);
    SetToolActive(_Cepillo.get(), "_Cepillo", false);
    SetToolActive(_Gancho.get(), "_Gancho", false);
    SetToolActive(_Fresa.get(), "_Fresa", false);
    SetToolActive(_Empastador.get(), "_Empastador", false);
    SetToolActive(_Pinzas.get(), "_Pinzas", false);
    SetToolActive(_PinzasGominolas.get(), "_PinzasGominolas", false);
    if (_Paciente) _Paciente->Init(DataAcces::GetCurrentCharacter());
    SetCurrentGameState(GameState::Intro);
}

void Dentist::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !Quillomar::PopupManager::AnyPopupOpen())
        OnGoBackButtonPressed.Invoke();
}

void Dentist::GameStateChanged(GameState state) {
    switch (state) {
        case GameState::Intro:
            StartRoutine(StartTray());
            break;
        case GameState::Candies:
            if (AllCandiesDropped())
                GameStateOver(GameState::Candies);
            else
                SetToolActive(_PinzasGominolas.get(), "_PinzasGominolas", true);
            break;
        case GameState::Tongs:
            if (!AnyToothIs(Estado::muerto))
                GameStateOver(GameState::Tongs);
            else
                SetToolActive(_Tenazas.get(), "_Tenazas", true);
            break;
        case GameState::Wash:
            if (!AnyToothIs(Estado::sucio) && !AnyToothIs(Estado::sarro)) {
                GameStateOver(GameState::Wash);
            } else {
                SetToolActive(_Cepillo.get(), "_Cepillo", true);
                SetToolActive(_Gancho.get(), "_Gancho", true);
            }
            break;
        case GameState::broken:
            if (!AnyToothIs(Estado::roto))
                GameStateOver(GameState::broken);
            else
                SetToolActive(_Pinzas.get(), "_Pinzas", true);
            break;
        case GameState::Cavities:
            if (!AnyCavityIs(EstadoCarie::carie))
                GameStateOver(GameState::Cavities);
            else
                SetToolActive(_Fresa.get(), "_Fresa", true);
            break;
        case GameState::Filling:
            if (!AnyCavityIs(EstadoCarie::esperandoEmpaste))
                GameStateOver(GameState::Filling);
            else
                SetToolActive(_Empastador.get(), "_Empastador", true);
            break;
        case GameState::Ending:
            StartRoutine(EndGame());
            break;
    }
}

void Dentist::GameStateOver(GameState gameStateToOver) {
    engine::Log::Info(std::string("GameState Over: ") + GameStateName(gameStateToOver));
    GameState next;
    switch (gameStateToOver) {
        case GameState::Intro:
            next = GameState::Candies;
            break;
        case GameState::Candies:
            next = GameState::Tongs;
            break;
        case GameState::Tongs:
            next = GameState::Wash;
            break;
        case GameState::Wash:
            // The brush and the hook each report their half; the second report ends the stage.
            if (AnyToothIs(Estado::sucio) || AnyToothIs(Estado::sarro)) return;
            next = GameState::broken;
            break;
        case GameState::broken:
            next = GameState::Cavities;
            break;
        case GameState::Cavities:
            next = GameState::Filling;
            break;
        case GameState::Filling:
            next = GameState::Ending;
            break;
        default:
            return;
    }
    SetCurrentGameState(next);
}

void Dentist::RestartGame() {
    auto* loader = Quillomar::SceneLoader::Instance();
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (loader && active) loader->LoadScene(active->name());
}

engine::Routine Dentist::StartTray() {
    if (_Bandeja) {
        engine::Ref<Dentist> self = this;
        engine::Tweens::MoveY(_Bandeja->transform(), -5, 0.3f)
            .From(true)
            .SetDelay(1)
            .OnComplete([self] {
                if (self) self->GameStateOver(GameState::Intro);
            });
        _Bandeja->SetActive(true);
    } else {
        engine::Log::Warning("Dentist: _Bandeja is not set");
    }
    co_await engine::NextFrame();
    if (_FirstCamera) _FirstCamera->priority = 0;
    if (_GamePlayCamera) _GamePlayCamera->priority = 1;
    if (_CameraBrain) _CameraBrain->defaultBlendTime = 2;
}

engine::Routine Dentist::EndGame() {
    while (Aspirador::Instance() && Aspirador::Instance()->isIn) co_await engine::NextFrame();
    DataAcces::CharacterDone(DataAcces::GetCurrentCharacter());
    if (auto* celebration = Celebration::Instance()) celebration->StartCelebration();
    co_await engine::Seconds(8);
    if (auto* loader = Quillomar::SceneLoader::Instance()) loader->LoadScene("CharacterSelection");
    DataAcces::SetComesFromGameFinish(true);
}

}  // namespace game
