// A stage's end is reported once, even when the child takes up its tool again while the tool
// slides away and lets go of it there.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/Audio.h"
#include "game/ToolScene.h"
#include "game/menu/DataAcces.h"
#include "game/mouth/Carie.h"
#include "game/session/StagePrompts.h"

namespace game_test {
namespace {

using engine::Vector3;

struct EndCase {
    const char* name;
    Stage stage;  // the stage the tool's release ends
    Stage next;
    bool drilled;              // the tooth waits for its filling rather than for the drill
    engine::Event<>* dropped;  // the tool's released event
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class StageEnd : public ToolScene, public ::testing::WithParamInterface<EndCase> {
protected:
    std::map<Stage, int> announced;
    engine::EventToken token;

    bool drill() const { return GetParam().stage == Stage::Cavities; }
    game::StageTool* Tool() { return drill() ? static_cast<game::StageTool*>(fresa) : empastador; }
    engine::GameObject* Tip() {
        return drill() ? fresa->_InteractionArea.get() : empastador->_InteractionArea.get();
    }
    // Clips played whose name holds the fragment.
    static int PlayedWith(std::string_view fragment) {
        int n = 0;
        for (const engine::PlayRecord& r : engine::Audio::played())
            n += r.clip.find(fragment) != std::string::npos;
        return n;
    }
    // The real game with one front tooth that has the case's cavity, and nothing else to treat.
    game::Diente* OneCavity() {
        LoadGame();
        boca->SetGominolas({});
        for (game::Diente* d : teeth) d->Init(Estado::sano, EstadoCarie::sano);
        game::Diente* tooth = teeth.front();
        tooth->Init(Estado::sano, EstadoCarie::carie);
        app.Step();  // the cavity starts with its decay shown
        if (GetParam().drilled) tooth->_Carie->SetCarieQuitada(true);
        token = dentist->OnGameStateChange.Add([this](Stage s) { ++announced[s]; });
        return tooth;
    }
};

TEST_P(StageEnd, ToolTakenUpAgainDuringItsExitDoesNotEndTheStageTwice) {
    const EndCase& c = GetParam();
    game::Diente* tooth = OneCavity();
    ASSERT_TRUE(RunUntilStage(c.stage));
    app.StepSeconds(game::StageTool::kEntryDuration);
    EstadoCarie before = tooth->EstadoCarie();
    Work(Tool(), Tip(), tooth, [&] { return tooth->EstadoCarie() != before; });
    ASSERT_EQ(dentist->CurrentGameState(), c.next);

    // A third of the way out, the tool is grabbed, moved a little and let go.
    app.StepSeconds(game::StageTool::kEntryDuration / 3);
    int releases = 0;
    engine::EventToken released = c.dropped->Add([&] { ++releases; });
    Grab(Tool());
    pointer.Move(pointerAt() + Vector3{0.3f, 0.3f});
    Release();
    c.dropped->Remove(released);
    ASSERT_EQ(releases, 1) << "the tool was let go while still on its way out";
    app.StepSeconds(1);

    const bool ending = c.next == Stage::Ending;
    EXPECT_EQ(LogCount(std::string("GameState Over: ") + game::Dentist::GameStateName(c.stage)),
              1u);
    EXPECT_EQ(announced[c.next], 1);
    EXPECT_EQ(PlayedWith(game::Dentist::PromptOf(c.next)), 1);
    EXPECT_EQ(Played("audio/celebration"), ending ? 1 : 0);
    EXPECT_EQ(game::DataAcces::IsCharacterDone(game::DataAcces::GetCurrentCharacter()), ending);
    EXPECT_FALSE(Tool()->gameObject()->activeSelf());

    // The menu is asked for once, 8 s after the celebration began.
    dentist->OnGameStateChange.Remove(token);
    app.StepSeconds(8);
    EXPECT_EQ(LogCount("Start loading CharacterSelection"), ending ? 1u : 0u);
    EXPECT_EQ(LogCount("Loading scene that is currently"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Session, StageEnd,
                         ::testing::Values(EndCase{"Drill", Stage::Cavities, Stage::Filling, false,
                                                   &game::Fresa::FresaDropped},
                                           EndCase{"FillingTool", Stage::Filling, Stage::Ending,
                                                   true, &game::Empastador::EmpastadorDropped}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
