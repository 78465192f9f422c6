/*
 * Plays treatments from the intro to the ending and checks the order of stages, the tools each one
 * brings and what the ending does. Most tests first strip the mouth with EmptyMouth, put back just
 * the work they need, then run StepPastIntro, because the stage is chosen from the work left at
 * that moment. A stage without work is passed over inside the same call, so one call can run
 * through to Ending. The later tests follow the celebration, its balloons, the return to the menu
 * and the back key.
 */
#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/popups/Popup.h"
#include "game/GameScene.h"
#include "game/effects/Celebration.h"
#include "game/effects/Globo.h"
#include "game/menu/DataAcces.h"
#include "game/mouth/Gominola.h"
#include "game/session/PatientArt.h"
#include "game/tools/Aspirador.h"

namespace game_tests {
namespace {

using engine::Time;
using game::DataAcces;
using State = game::Dentist::GameState;
using Estado = game::Diente::EstadosDiente;
using EstadoCarie = game::Diente::EstadosCarie;

class Treatment : public GameScene {
protected:
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    // Judged by the celebration object being active, so it turns true with the start of the show,
    // before a balloon need exist.
    bool Celebrating() { return game::Celebration::Instance()->_CelebrationObject->activeSelf(); }
};

TEST_F(Treatment, EmptyMouthWalksFromCandiesToTheEndingWithinTheTrayCall) {
    EmptyMouth();
    std::vector<State> seen;
    auto token = dentist()->OnGameStateChange.Add([&](State s) { seen.push_back(s); });
    // Stops 0.1 s short of the 1.3 s the tray needs, so the empty log proves that no stage is
    // judged before it arrives.
    app.StepSeconds(1.2);
    EXPECT_TRUE(StageLog().empty()) << "the tray is still on its way";
    ASSERT_TRUE(StepPastIntro());
    EXPECT_NEAR(Time::time(), 1.3, 0.05) << "1 s delay, then 0.3 s of rise";
    EXPECT_EQ(StageLog(),
              (std::vector<std::string>{"GameState Over: Intro", "GameState Over: Candies",
                                        "GameState Over: Tongs", "GameState Over: Wash",
                                        "GameState Over: broken", "GameState Over: Cavities",
                                        "GameState Over: Filling"}));
    EXPECT_EQ(dentist()->CurrentGameState(), State::Ending);
    // A later subscriber sees the nested announcements first.
    EXPECT_EQ(seen, (std::vector<State>{State::Ending, State::Filling, State::Cavities,
                                        State::broken, State::Wash, State::Tongs, State::Candies}));
    EXPECT_TRUE(ActiveTools().empty());
    EXPECT_TRUE(Celebrating()) << "no water: the ending celebrates at once";
    // The handler writes to the local vector, so it must be gone before the test returns.
    dentist()->OnGameStateChange.Remove(token);
}

// One row of the table: the work left in the mouth, the stage it must lead to, and the tools in
// the order ActiveTools lists them.
struct StageCase {
    const char* work;
    State stage;
    std::vector<std::string> tools;
};

// "dead -> Tongs with Tenazas" in the test list, not the case's bytes.
void PrintTo(const StageCase& c, std::ostream* out) {
    *out << c.work << " -> " << game::Dentist::GameStateName(c.stage) << " with";
    for (const std::string& tool : c.tools) *out << " " << tool;
}

class StageChoice : public GameScene, public ::testing::WithParamInterface<StageCase> {
protected:
    // The one piece of work of the case, on a front tooth (or one candy).
    void LeaveOnly(const std::string& work) {
        // A copy of the list, taken before the mouth is emptied, so that there is still a candy to
        // put back.
        auto candies = boca()->Gominolas();
        EmptyMouth();
        game::Diente* tooth = FirstOfKind(game::Diente::TiposDiente::incisivo);
        if (work == "candy") boca()->SetGominolas({candies.front()});
        if (work == "dead") tooth->Init(Estado::muerto, EstadoCarie::sano);
        if (work == "dirt") tooth->Init(Estado::sucio, EstadoCarie::sano);
        if (work == "tartar") tooth->Init(Estado::sarro, EstadoCarie::sano);
        if (work == "broken") tooth->Init(Estado::roto, EstadoCarie::sano);
        // A hole begins as decay and the next line then marks the decay as removed; that order
        // moves the tooth from the drill's stage to the filling's.
        if (work == "decay" || work == "hole") tooth->Init(Estado::sano, EstadoCarie::carie);
        if (work == "hole") tooth->_Carie->SetCarieQuitada(true);
    }
};

TEST_P(StageChoice, TheFirstStageWithWorkBringsItsTools) {
    const StageCase& c = GetParam();
    LeaveOnly(c.work);
    ASSERT_TRUE(StepPastIntro());
    EXPECT_EQ(dentist()->CurrentGameState(), c.stage);
    // Relies on the states being numbered from zero in order of play: work for Wash leaves lines
    // for Intro, Candies and Tongs, so 3.
    EXPECT_EQ(StageLog().size(), size_t(c.stage)) << "one line for each stage before it";
    // Read at the start of the stage: with dirt alone the hook is still active here, though it
    // sinks away about 0.3 s later.
    EXPECT_EQ(ActiveTools(), c.tools);
}

INSTANTIATE_TEST_SUITE_P(Treatment, StageChoice,
                         ::testing::Values(StageCase{"candy", State::Candies, {"PinzasGominolas"}},
                                           StageCase{"dead", State::Tongs, {"Tenazas"}},
                                           StageCase{"dirt", State::Wash, {"Cepillo", "Gancho"}},
                                           StageCase{"tartar", State::Wash, {"Cepillo", "Gancho"}},
                                           StageCase{"broken", State::broken, {"Pinzas"}},
                                           StageCase{"decay", State::Cavities, {"Fresa"}},
                                           StageCase{"hole", State::Filling, {"Empastador"}}),
                         [](const auto& info) { return std::string(info.param.work); });

TEST_F(Treatment, WashEndsOnlyWhenDirtAndTartarAreBothGone) {
    EmptyMouth();
    game::Diente* dirty = Teeth()[0];
    game::Diente* crusted = Teeth()[1];
    dirty->Init(Estado::sucio, EstadoCarie::sano);
    crusted->Init(Estado::sarro, EstadoCarie::sano);
    ASSERT_TRUE(StepPastIntro());
    ASSERT_EQ(dentist()->CurrentGameState(), State::Wash);

    crusted->SetEstadoDiente(Estado::sano);  // the hook finished first
    // Changing a tooth's state does not end the stage by itself; the test makes the call that a
    // finished tool would make.
    dentist()->GameStateOver(State::Wash);
    EXPECT_EQ(dentist()->CurrentGameState(), State::Wash) << "dirt is left: only the log line";
    EXPECT_EQ(StageLog().back(), "GameState Over: Wash");

    dirty->SetEstadoDiente(Estado::sano);
    dentist()->GameStateOver(State::Wash);
    EXPECT_EQ(dentist()->CurrentGameState(), State::Ending) << "then nothing else to do";
}

TEST_F(Treatment, EndingWaitsWhileTheSuctionIsOnScreen) {
    EmptyMouth();
    auto* suction = game::Aspirador::Instance();
    // 0.8 is above the 0.7 that brings the suction in, and it is filled before the intro ends so
    // that the ending finds the tool already there.
    boca()->FillWater(0.8f, true);
    ASSERT_TRUE(suction->isIn);
    ASSERT_TRUE(StepPastIntro());
    ASSERT_EQ(dentist()->CurrentGameState(), State::Ending);
    app.StepSeconds(2);
    EXPECT_FALSE(Celebrating());
    EXPECT_FALSE(DataAcces::IsCharacterDone(DataAcces::GetCurrentCharacter()));

    // Draining alone does not send the suction away: it leaves when let go at 0.4 or less, hence
    // the short drag after this.
    boca()->FillWater(-1, true);
    engine::Vector3 at = suction->transform()->position();
    pointer.Drag(at, at + engine::Vector3{-1, 0});  // released with the mouth drained
    EXPECT_FALSE(suction->isIn);
    app.Step();
    EXPECT_TRUE(Celebrating()) << "the first frame after the suction began to leave";
    EXPECT_TRUE(DataAcces::IsCharacterDone(DataAcces::GetCurrentCharacter()));
}

TEST_F(Treatment, CelebrationSendsBalloonsThenTheMenuComesBack8sLater) {
    int id = DataAcces::GetCurrentCharacter();
    EmptyMouth();
    ASSERT_TRUE(StepPastIntro());
    ASSERT_TRUE(Celebrating());
    EXPECT_EQ(game::Celebration::Instance()->_CharacterImage->sprite()->name(),
              game::PatientArt::HappyFace(id));
    EXPECT_TRUE(DataAcces::IsCharacterDone(id));

    // Double time, because the gaps below are compared to within 1e-6, about the spacing of float
    // values near 9 s.
    double start = Time::timeAsDouble();
    std::vector<engine::Ref<game::Globo>> known;  // a new balloon may reuse a popped one's memory
    std::vector<double> born;
    // Ends just before the 8 s return, so every balloon counted belongs to this scene.
    while (Time::timeAsDouble() < start + 7.9) {
        for (game::Globo* g : engine::FindObjectsOfType<game::Globo>()) {
            if (std::find(known.begin(), known.end(), g) != known.end()) continue;
            known.push_back(g);
            born.push_back(Time::timeAsDouble());
        }
        app.Step();
    }
    // The slowest gap is 0.5 s plus one frame, about 0.517 s; fifteen of them take 7.75 s, which
    // fits in the 7.9 s watched.
    ASSERT_GE(born.size(), 15u);
    for (size_t i = 1; i < born.size(); ++i) {
        EXPECT_GE(born[i] - born[i - 1], 0.1 - 1e-6);
        // A wait ends on the first frame after its time is up, so the upper bound allows one extra
        // frame and the lower bound none.
        EXPECT_LE(born[i] - born[i - 1], 0.5 + 1.0 / 60 + 1e-6);
    }
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(DataAcces::ComesFromGameFinish()) << "written only with the request";

    // Starts at about 7.9 s and allows 0.2 s, enough to cross the 8 s mark.
    ASSERT_TRUE(app.StepUntil([&] { return DataAcces::ComesFromGameFinish(); }, 0.2));
    EXPECT_NEAR(Time::timeAsDouble() - start, 8, 0.05);
    EXPECT_TRUE(app.StepUntil([&] { return ActiveScene() == "CharacterSelection"; }, 5));
    EXPECT_TRUE(DataAcces::IsCharacterDone(id));
}

TEST_F(Treatment, APoppedBalloonRisesOnUnseenUntilItLeavesTheView) {
    game::Celebration::Instance()->StartCelebration();
    app.StepSeconds(2.5);  // the view has reached the mouth
    engine::Camera* camera = engine::Camera::main();
    auto viewportY = [&](game::Globo* g) {
        return camera->WorldToViewportPoint(g->transform()->position()).y;
    };
    game::Globo* target = nullptr;
    ASSERT_TRUE(app.StepUntil(
        [&] {
            // Low enough in the view that a popped balloon still has at least 0.6 of its height to
            // rise before 1.1, which leaves many frames to watch.
            for (game::Globo* g : engine::FindObjectsOfType<game::Globo>())
                if (viewportY(g) > 0.3f && viewportY(g) < 0.5f) target = g;
            return target != nullptr;
        },
        5));
    // The Ref turns false once the balloon is destroyed, which the wait below uses as its end; a
    // plain pointer would dangle.
    engine::Ref<game::Globo> globo = target;
    engine::Vector2 centre = globo->_Collider->worldShape().center;
    pointer.Tap({centre.x, centre.y + 0.1f});
    ASSERT_TRUE(globo);
    EXPECT_FALSE(globo->_SpriteRenderer->enabled());
    EXPECT_FALSE(globo->_Collider->enabled());
    EXPECT_TRUE(globo->_ParticleSystem->isPlaying());

    // Destroyed at the end of the frame whose rise took it past 1.1.
    float lastY = 0, lastRise = 0;
    ASSERT_TRUE(app.StepUntil(
        [&] {
            if (!globo) return true;
            float y = viewportY(globo.get());
            // The first pass measures from zero and means nothing; later passes overwrite it with
            // the rise of one frame.
            lastRise = y - lastY;
            lastY = y;
            return false;
        },
        10));
    EXPECT_LE(lastY, 1.1f);
    // The frame that destroys it cannot be sampled, so its height is estimated from the last rise:
    // 1.095 after a rise of 0.01 gives 1.105, past the limit.
    EXPECT_GT(lastY + lastRise, 1.1f);
}

TEST_F(Treatment, BackKeyIsRaisedOnlyWithoutAnOpenPopup) {
    int raised = 0;
    // The event is static and outlives this scene's dentist, so the handler, which holds a local
    // counter, is removed at the end.
    auto token = game::Dentist::OnGoBackButtonPressed.Add([&] { ++raised; });
    pointer.PressKey(engine::Key::Escape);
    EXPECT_EQ(raised, 1);

    auto* go = engine::GameObject::Create("Question");
    auto* popup = go->AddComponent<Quillomar::Popup>();
    popup->_canvas = go->AddComponent<engine::Canvas>();
    popup->_raycaster = go->AddComponent<engine::GraphicRaycaster>();
    // The popup refuses the back key itself, so the count staying at 1 shows that being open is
    // enough to hold the event back.
    popup->_canCloseWithBackButton = false;
    app.Step();
    popup->Open();
    pointer.PressKey(engine::Key::Escape);
    EXPECT_EQ(raised, 1);
    game::Dentist::OnGoBackButtonPressed.Remove(token);
}

}  // namespace
}  // namespace game_tests
