// A played stage ends with a cheer the child sees and hears before the next tool rises.
#include <gtest/gtest.h>

#include "game/ToolScene.h"
#include "game/mouth/Carie.h"
#include "game/session/StageCheer.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::StageCheer;

class StageCheerTest : public ToolScene {};

TEST_F(StageCheerTest, TheNextToolWaitsForTheCheerOfTheStageBefore) {
    LoadGame();
    boca->SetGominolas({});
    for (game::Diente* d : teeth) d->Init(Estado::sano, EstadoCarie::sano);
    game::Diente* tooth = teeth.front();
    tooth->Init(Estado::sano, EstadoCarie::carie);
    app.Step();
    StageCheer* cheer = engine::FindObjectsOfType<StageCheer>().front();
    ASSERT_TRUE(RunUntilStage(Stage::Cavities));
    EXPECT_EQ(cheer->cheers(), 0) << "the skipped stages before it do not cheer";
    app.StepSeconds(game::StageTool::kEntryDuration);
    const Vector3 rest = empastador->transform()->position();

    Work(fresa, fresa->_InteractionArea.get(), tooth,
         [&] { return tooth->EstadoCarie() != EstadoCarie::carie; });
    ASSERT_EQ(dentist->CurrentGameState(), Stage::Filling);
    EXPECT_EQ(cheer->cheers(), 1);
    EXPECT_EQ(Played("audio/stage_cheer"), 1);
    EXPECT_TRUE(cheer->_Burst->isPlaying());

    // The filling tool stays down through the pause, then rises as usual.
    app.StepSeconds(StageCheer::kPause * 0.8);
    EXPECT_LT(empastador->transform()->position().y, rest.y - 4);
    app.StepSeconds(StageCheer::kPause * 0.2 + game::StageTool::kEntryDuration + 0.05);
    EXPECT_EQ(empastador->transform()->position(), rest);
}

}  // namespace
}  // namespace game_test
