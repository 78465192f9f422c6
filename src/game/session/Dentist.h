#pragma once
// One treatment in the game scene: a state machine that walks the patient's mouth through the
// treatment stages in a fixed order, brings each stage's tool on screen or skips the stage when
// the mouth already meets its goal (the stages are one table, in Dentist.cpp), and ends with the
// celebration and the way back to the menu.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdFormat.h"
#include "framework/foundation/Singleton.h"

namespace game {

class Paciente;
class Boca;
class Tenazas;
class Cepillo;
class Gancho;
class Fresa;
class Empastador;
class Pinzas;
class PinzasGominolas;
class StageTool;

class Dentist : public Quillomar::Singleton<Dentist> {
public:
    // The stages, in the order in which they run.
    enum class GameState : int32_t {
        Intro = 0,
        Candies = 1,
        Tongs = 2,
        Wash = 3,
        broken = 4,
        Cavities = 5,
        Filling = 6,
        Ending = 7,
    };
    // The enum name of a state ("Candies"); "Unknown" outside the enum.
    static const char* GameStateName(GameState state);
    // The voice prompt said when a stage begins; empty for none.
    static const char* PromptOf(GameState state);

    // Scene data.
    std::shared_ptr<engine::AudioClip> _ThemeClip;
    engine::Ref<engine::CameraBrain> _CameraBrain;
    engine::Ref<engine::VirtualCamera> _FirstCamera;
    engine::Ref<engine::VirtualCamera> _GamePlayCamera;
    engine::Ref<Paciente> _Paciente;
    engine::Ref<Boca> _Boca;
    engine::Ref<engine::GameObject> _Bandeja;  // the tray; its transform is used
    engine::Ref<Tenazas> _Tenazas;
    engine::Ref<Cepillo> _Cepillo;
    engine::Ref<Gancho> _Gancho;
    engine::Ref<Fresa> _Fresa;
    engine::Ref<Empastador> _Empastador;
    engine::Ref<Pinzas> _Pinzas;
    engine::Ref<PinzasGominolas> _PinzasGominolas;
    void Validate() const override;

    // Raised on every stage change, with the new state.
    engine::Event<GameState> OnGameStateChange;
    // Raised when the back key goes down with no popup open.
    static inline engine::Event<> OnGoBackButtonPressed;

    GameState CurrentGameState() const { return _currentGameState; }
    // Stores the state, then raises OnGameStateChange with it.
    void SetCurrentGameState(GameState state);

    // The stage is finished: logs it and moves to the next stage (skipped stages are walked
    // through before this returns). Wash moves on only once neither dirt nor tartar remain. A
    // report for a stage other than the current one is ignored.
    void GameStateOver(GameState gameStateToOver);
    // The current stage's tools that are on (both halves of Wash), in the stage's order.
    std::vector<StageTool*> CurrentTools() const;
    // Reloads the active scene through the scene loader.
    void RestartGame();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DestroyBanner();
    void GameStateChanged(GameState state);
    void ShowBanner();
    void OnAdPhaseChanged(Quillomar::AdPhase phase);
    void StopWaitingForAds();
    engine::Routine StartTray();
    engine::Routine EndGame();

    GameState _currentGameState = GameState::Intro;
};

}  // namespace game
