// The treated patient's sticker: it goes into the book when the celebration starts, and pops up
// with its fanfare a moment later, showing that patient's face; the celebration goes on as before.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/ToolScene.h"
#include "game/effects/Celebration.h"
#include "game/effects/Globo.h"
#include "game/effects/StickerReward.h"
#include "game/menu/DataAcces.h"
#include "game/menu/StickerBook.h"
#include "game/session/PatientArt.h"

namespace game_test {
namespace {

class StickerRewardTest : public ToolScene {};

TEST_F(StickerRewardTest, TheCelebrationAwardsTheSticker) {
    game::DataAcces::SetCurrentCharacter(4);
    LoadGame();
    ASSERT_TRUE(RunUntil([&] { return !dentist->CurrentTools().empty(); }));
    auto* reward = game::Celebration::Instance()
                       ->_CelebrationObject->GetComponentsInChildren<game::StickerReward>(true)
                       .front();
    EXPECT_EQ(game::StickerBook::Count(4), 0);
    engine::Audio::ClearPlayed();
    dentist->SetCurrentGameState(Stage::Ending);
    ASSERT_TRUE(RunUntil([&] { return game::StickerBook::Count(4) == 1; }, 2));
    EXPECT_FALSE(reward->shown()) << "not during the jingle's opening";
    app.StepSeconds(game::StickerReward::kDelay);
    ASSERT_TRUE(reward->shown());
    EXPECT_EQ(reward->_Portrait->sprite(), reward->_Portraits[4]);
    EXPECT_EQ(Played("sticker_fanfare"), 1);
    app.StepSeconds(2);
    EXPECT_FALSE(engine::FindObjectsOfType<game::Globo>().empty()) << "the balloons go on";
    EXPECT_EQ(game::StickerBook::Count(4), 1) << "one sticker a treatment";
}

}  // namespace
}  // namespace game_test
