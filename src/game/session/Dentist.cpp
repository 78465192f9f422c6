#include "Dentist.h"

#include <algorithm>
#include <array>

#include "Paciente.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneNames.h"
#include "game/effects/Celebration.h"
#include "game/menu/DataAcces.h"
#include "game/mouth/Boca.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"

namespace game {

namespace {

// A tool field of the Dentist and its name, for the report of a missing one.
struct ToolField {
    StageTool* (*read)(const Dentist&) = nullptr;
    const char* name = nullptr;
};

template <auto Member>
constexpr ToolField Field(const char* name) {
    return {[](const Dentist& d) -> StageTool* { return (d.*Member).get(); }, name};
}

// The stages after the intro, in order: the voice prompt said when one begins and the tools it
// brings on screen, in the order given. A stage's goal is that none of its tools needs anything
// in the mouth; a stage whose goal is met already is skipped. A stage that ends only at its goal
// ignores the reports of its tools until it is met (each tool reports its own half of it).
struct Stage {
    Dentist::GameState state;
    const char* prompt;
    std::array<ToolField, 2> tools{};
    bool endsOnlyAtGoal = false;
};

using State = Dentist::GameState;
const Stage kStages[] = {
    {State::Candies, "stage/candies", {Field<&Dentist::_PinzasGominolas>("_PinzasGominolas")}},
    {State::Tongs, "stage/pull", {Field<&Dentist::_Tenazas>("_Tenazas")}},
    {State::Wash,
     "stage/brush",
     {Field<&Dentist::_Cepillo>("_Cepillo"), Field<&Dentist::_Gancho>("_Gancho")},
     true},
    {State::broken, "stage/pieces", {Field<&Dentist::_Pinzas>("_Pinzas")}},
    {State::Cavities, "stage/drill", {Field<&Dentist::_Fresa>("_Fresa")}},
    {State::Filling, "stage/fill", {Field<&Dentist::_Empastador>("_Empastador")}},
    {State::Ending, "stage/well_done"},
};

bool GoalMet(const Dentist& dentist, const Stage& row) {
    return std::none_of(row.tools.begin(), row.tools.end(), [&](ToolField field) {
        StageTool* tool = field.read ? field.read(dentist) : nullptr;
        return tool && tool->HasWork();
    });
}

// Activates or deactivates the objects of a stage's tools that the scene set.
void SetToolsActive(const Dentist& dentist, const Stage& row, bool active) {
    for (ToolField field : row.tools) {
        if (!field.read) continue;
        if (StageTool* tool = field.read(dentist)) tool->gameObject()->SetActive(active);
    }
}

const Stage* StageOf(State state) {
    for (const Stage& row : kStages)
        if (row.state == state) return &row;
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

const char* Dentist::PromptOf(GameState state) {
    const Stage* row = StageOf(state);
    return row ? row->prompt : "";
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

// A normal banner below the play: an enlarged one would cover the mouth and take the child's
// touches, so the treatment never asks for a collapsible banner.
void Dentist::ShowBanner() {
    if (auto* ads = Quillomar::AdsManager::Instance()) ads->ShowBanner(false);
}

void Dentist::DestroyBanner() {
    if (auto* ads = Quillomar::AdsManager::Instance()) ads->DestroyBanner();
}

// A treatment left unfinished takes its banner along, as one that ends does.
void Dentist::OnDestroy() {
    if (_currentGameState != GameState::Ending) DestroyBanner();
}

// A treatment that began in the phase without ads gets its banner once that phase is over.
void Dentist::OnAdPhaseChanged(Quillomar::AdPhase) {
    ShowBanner();
}

void Dentist::StopWaitingForAds() {
    if (auto* ads = Quillomar::AdsManager::Instance())
        ads->OnAdPhaseChanged.Remove(this, &Dentist::OnAdPhaseChanged);
}

void Dentist::Start() {
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->PlayMusic(_ThemeClip, 0.1f);
    DataAcces::SetCanShowAddInMenu(true);
    ShowBanner();
    if (auto* ads = Quillomar::AdsManager::Instance())
        ads->OnAdPhaseChanged.Add(this, &Dentist::OnAdPhaseChanged);
    if (_FirstCamera) _FirstCamera->priority = 1;
    if (_GamePlayCamera) _GamePlayCamera->priority = 0;
    if (_Bandeja) _Bandeja->SetActive(false);
    for (const Stage& row : kStages) SetToolsActive(*this, row, false);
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
    } else if (const Stage* row = StageOf(state)) {
        if (GoalMet(*this, *row))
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
    const Stage* row = StageOf(gameStateToOver);
    if (row && row->endsOnlyAtGoal && !GoalMet(*this, *row)) return;
    SetCurrentGameState(GameState(int32_t(gameStateToOver) + 1));
}

std::vector<StageTool*> Dentist::CurrentTools() const {
    std::vector<StageTool*> tools;
    if (const Stage* row = StageOf(_currentGameState))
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
    if (auto* loader = Quillomar::SceneLoader::Instance())
        loader->LoadScene(Quillomar::SceneNames::CharacterSelection);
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
    for (const Stage& row : kStages)
        for (ToolField field : row.tools)
            if (field.read) Require(field.read(*this), field.name);
}

}  // namespace game
