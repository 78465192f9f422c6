#include "Dentist.h"

#include <algorithm>
#include <array>

#include "Paciente.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/CollapsibleBannerManager.h"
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
    const auto& dientes = boca->Dientes();
    return std::any_of(dientes.begin(), dientes.end(),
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
    const auto& gominolas = boca->Gominolas();
    return std::all_of(gominolas.begin(), gominolas.end(),
                       [](const engine::Ref<Gominola>& g) { return !g || g->Dropped(); });
}

// A tool field of the Dentist and its name, for the report of a missing one.
struct ToolField {
    StageTool* (*read)(const Dentist&) = nullptr;
    const char* name = nullptr;
};

template <auto Member>
constexpr ToolField Field(const char* name) {
    return {[](const Dentist& d) -> StageTool* { return (d.*Member).get(); }, name};
}

// The stages that bring tools on screen. A stage whose goal the mouth already meets is skipped;
// otherwise its tools are activated in the order given. A stage that ends only at its goal
// ignores the reports of its tools until it is met (each tool reports its own half of it).
struct ToolStage {
    Dentist::GameState stage;
    bool (*goalMet)();
    std::array<ToolField, 2> tools;
    bool endsOnlyAtGoal = false;
};

using State = Dentist::GameState;
const ToolStage kToolStages[] = {
    {State::Candies, AllCandiesDropped, {Field<&Dentist::_PinzasGominolas>("_PinzasGominolas")}},
    {State::Tongs,
     [] { return !AnyToothIs(Estado::muerto); },
     {Field<&Dentist::_Tenazas>("_Tenazas")}},
    {State::Wash,
     [] { return !AnyToothIs(Estado::sucio) && !AnyToothIs(Estado::sarro); },
     {Field<&Dentist::_Cepillo>("_Cepillo"), Field<&Dentist::_Gancho>("_Gancho")},
     true},
    {State::broken,
     [] { return !AnyToothIs(Estado::roto); },
     {Field<&Dentist::_Pinzas>("_Pinzas")}},
    {State::Cavities,
     [] { return !AnyCavityIs(EstadoCarie::carie); },
     {Field<&Dentist::_Fresa>("_Fresa")}},
    {State::Filling,
     [] { return !AnyCavityIs(EstadoCarie::esperandoEmpaste); },
     {Field<&Dentist::_Empastador>("_Empastador")}},
};

// Activates or deactivates the objects of a stage's tools that the scene set.
void SetToolsActive(const Dentist& dentist, const ToolStage& row, bool active) {
    for (ToolField field : row.tools) {
        if (!field.read) continue;
        if (StageTool* tool = field.read(dentist)) tool->gameObject()->SetActive(active);
    }
}

const ToolStage* ToolStageOf(State state) {
    for (const ToolStage& row : kToolStages)
        if (row.stage == state) return &row;
    return nullptr;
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

// The first banner of a treatment starts a new game of the collapsible schedule.
void Dentist::ShowBanner(bool newGame) {
    if (auto* banners = Quillomar::CollapsibleBannerManager::Instance())
        banners->ShowBanner(true, newGame);
    else if (auto* ads = Quillomar::AdsManager::Instance())
        ads->ShowBanner(false);
}

void Dentist::DestroyBanner() {
    if (auto* banners = Quillomar::CollapsibleBannerManager::Instance())
        banners->DestroyBanner();
    else if (auto* ads = Quillomar::AdsManager::Instance())
        ads->DestroyBanner();
}

// A treatment left unfinished takes its banner along, as one that ends does: a collapsible
// banner's timer would otherwise replace it in the menu.
void Dentist::OnDestroy() {
    if (_currentGameState != GameState::Ending) DestroyBanner();
}

// A treatment that began in the phase without ads gets its banner once that phase is over.
void Dentist::OnAdPhaseChanged(Quillomar::AdPhase) {
    ShowBanner(false);
}

void Dentist::StopWaitingForAds() {
    if (auto* ads = Quillomar::AdsManager::Instance())
        ads->OnAdPhaseChanged.Remove(this, &Dentist::OnAdPhaseChanged);
}

void Dentist::Start() {
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->PlayMusic(_ThemeClip, 0.1f);
    DataAcces::SetCanShowAddInMenu(true);
    ShowBanner(true);
    if (auto* ads = Quillomar::AdsManager::Instance())
        ads->OnAdPhaseChanged.Add(this, &Dentist::OnAdPhaseChanged);
    if (_FirstCamera) _FirstCamera->priority = 1;
    if (_GamePlayCamera) _GamePlayCamera->priority = 0;
    if (_Bandeja) _Bandeja->SetActive(false);
    for (const ToolStage& row : kToolStages) SetToolsActive(*this, row, false);
    if (_Paciente) _Paciente->Init(DataAcces::GetCurrentCharacter());
    SetCurrentGameState(GameState::Intro);
}

void Dentist::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !Quillomar::PopupManager::AnyPopupOpen())
        OnGoBackButtonPressed.Invoke();
}

void Dentist::GameStateChanged(GameState state) {
    if (state == GameState::Intro) {
        StartRoutine(StartTray());
    } else if (state == GameState::Ending) {
        StartRoutine(EndGame());
    } else if (const ToolStage* row = ToolStageOf(state)) {
        if (row->goalMet())
            GameStateOver(state);
        else
            SetToolsActive(*this, *row, true);
    }
}

void Dentist::GameStateOver(GameState gameStateToOver) {
    // A tool still on its way out can report its stage again (released once more during its
    // exit); the stage has moved on, and running its end twice would celebrate twice.
    if (gameStateToOver != _currentGameState) return;
    engine::Log::Info(std::string("GameState Over: ") + GameStateName(gameStateToOver));
    if (gameStateToOver < GameState::Intro || gameStateToOver >= GameState::Ending) return;
    const ToolStage* row = ToolStageOf(gameStateToOver);
    if (row && row->endsOnlyAtGoal && !row->goalMet()) return;
    SetCurrentGameState(GameState(int32_t(gameStateToOver) + 1));
}

std::vector<StageTool*> Dentist::CurrentTools() const {
    std::vector<StageTool*> tools;
    if (const ToolStage* row = ToolStageOf(_currentGameState))
        for (ToolField field : row->tools)
            if (StageTool* tool = field.read ? field.read(*this) : nullptr)
                if (tool->gameObject()->activeInHierarchy()) tools.push_back(tool);
    return tools;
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
    }
    co_await engine::NextFrame();
    if (_FirstCamera) _FirstCamera->priority = 0;
    if (_GamePlayCamera) _GamePlayCamera->priority = 1;
    if (_CameraBrain) _CameraBrain->defaultBlendTime = 2;
}

engine::Routine Dentist::EndGame() {
    while (Aspirador::Instance() && Aspirador::Instance()->isIn) co_await engine::NextFrame();
    StopWaitingForAds();
    DestroyBanner();
    DataAcces::CharacterDone(DataAcces::GetCurrentCharacter());
    if (auto* celebration = Celebration::Instance()) celebration->StartCelebration();
    co_await engine::Seconds(8);
    if (auto* loader = Quillomar::SceneLoader::Instance()) loader->LoadScene("CharacterSelection");
    DataAcces::SetComesFromGameFinish(true);
}

void Dentist::Validate() const {
    Require(_ThemeClip, "_ThemeClip");
    Require(_CameraBrain, "_CameraBrain");
    Require(_FirstCamera, "_FirstCamera");
    Require(_GamePlayCamera, "_GamePlayCamera");
    Require(_Paciente, "_Paciente");
    Require(_Boca, "_Boca");
    Require(_Bandeja, "_Bandeja");
    for (const ToolStage& row : kToolStages)
        for (ToolField field : row.tools)
            if (field.read) Require(field.read(*this), field.name);
}

}  // namespace game
