// The broken stage: the tweezers serve one missing piece at a time, in the mouth's list order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/ToolScene.h"

namespace game_test {
namespace {

using engine::Vector3;

class BrokenStageTest : public ToolScene {
protected:
    std::vector<game::Diente*> grapped;
    engine::EventToken token =
        game::Pinzas::PinzasGrapped.Add([this](game::Diente* d) { grapped.push_back(d); });
    ~BrokenStageTest() override { game::Pinzas::PinzasGrapped.Remove(token); }

    engine::GameObject* tips() { return pinzas->_GrapArea.get(); }
    engine::Transform* piece(game::Diente* d) { return d->GetTrozoDiente(); }
};

TEST_F(BrokenStageTest, OnePieceAtATimeInListOrder) {
    Build({{.at = {-2.4f, 2.2f}},
           {.at = {-0.8f, 2.2f}, .estado = Estado::roto},
           {.at = {0.8f, 2.2f}, .estado = Estado::roto, .carie = EstadoCarie::carie}});
    game::Diente *first = teeth[1], *second = teeth[2];
    const Vector3 rest = pinzas->transform()->position();
    const Vector3 fetched = rest + Vector3{0, -game::Pinzas::kFetchDepth};
    const float onTooth = piece(first)->lossyScale().x;
    ASSERT_TRUE(RunUntilStage(Stage::broken));
    app.StepSeconds(0.32);
    ASSERT_EQ(pinzas->dienteAgarrado(), first);
    EXPECT_EQ(piece(first)->parent(), tips()->transform());
    EXPECT_TRUE(piece(first)->gameObject()->activeSelf());
    EXPECT_EQ(
        piece(first)->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingLayerName(),
        "Drag");
    // Large in the tweezers and drawn in front of them, so the child sees what it carries.
    EXPECT_NEAR(piece(first)->lossyScale().x, onTooth * pinzas->_PieceScale, 1e-4f);
    EXPECT_GT(pinzas->_PieceScale, 1.5f);
    auto* tweezers = pinzas->GetComponent<engine::SpriteRenderer>();
    auto* held = piece(first)->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(tweezers->sortingLayerName(), "Drag");
    EXPECT_LT(tweezers->sortingOrder(), held->sortingOrder());

    Grab(pinzas);
    MoveTo(pointerAt() + Vector3{0, 0.5f});
    EXPECT_EQ(grapped, std::vector<game::Diente*>{first});
    EXPECT_GT(first->_OutlineRenderer->color().a, 0);
    EXPECT_EQ(second->_OutlineRenderer->color().a, 0) << "only the tooth whose piece is held";
    // Only its own tooth takes the piece.
    TipTo(pinzas, tips(), second);
    EXPECT_EQ(pinzas->dienteAgarrado(), first);
    EXPECT_EQ(second->EstadoDiente(), Estado::roto);

    ASSERT_TRUE(TipToUntil(pinzas, tips(), first->transform()->position(),
                           [&] { return first->EstadoDiente() == Estado::sano; }));
    EXPECT_EQ(Played("audio/new_tooth"), 1);
    EXPECT_FALSE(pinzas->isInteractable());
    EXPECT_EQ(pinzas->transform()->position(), fetched);
    // The finger that placed the piece lost the tweezers.
    MoveTo(pointerAt() + Vector3{1, 0});
    EXPECT_EQ(pinzas->transform()->position(), fetched);
    app.StepSeconds(0.2);  // the next piece is loaded while out of view, 0.3 s after the placing
    EXPECT_EQ(pinzas->dienteAgarrado(), second);
    EXPECT_EQ(piece(second)->parent(), tips()->transform());
    EXPECT_NEAR(piece(first)->lossyScale().x, onTooth, 1e-4f) << "back to its own size";

    // Grabbed again while they rise: nothing is raised and they go on to their place.
    Release();
    Grab(pinzas);
    MoveTo({3, -1});
    EXPECT_EQ(grapped.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return pinzas->isInteractable(); }));
    EXPECT_EQ(pinzas->transform()->position(), rest);
    MoveTo({3.5f, -1});
    EXPECT_EQ(pinzas->transform()->position(), rest);
    Release();

    Grab(pinzas);
    MoveTo(pointerAt() + Vector3{0, 0.5f});
    EXPECT_EQ(grapped, (std::vector<game::Diente*>{first, second}));
    ASSERT_TRUE(TipToUntil(pinzas, tips(), second->transform()->position(),
                           [&] { return second->EstadoDiente() == Estado::sano; }));
    // The last piece ends the stage at once, without a fetch; the repaired tooth keeps its
    // cavity for the drill.
    EXPECT_EQ(LogCount("GameState Over: broken"), 1u);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Cavities);
    EXPECT_EQ(second->EstadoCarie(), EstadoCarie::carie);
    EXPECT_GT(pinzas->transform()->position().y, rest.y - game::Pinzas::kFetchDepth + 0.5f);
    app.StepSeconds(0.3);
    EXPECT_EQ(pinzas->transform()->position().y, pinzas->startPosition().y - 5);
    EXPECT_FALSE(pinzas->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game_test
