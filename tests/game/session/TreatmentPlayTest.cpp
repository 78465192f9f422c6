// A whole treatment of the real "Game" scene played with the pointer, every tool by its tip.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "game/ToolScene.h"
#include "game/session/StageCheer.h"

namespace game_test {
namespace {

using engine::Vector3;

// Each Play helper works through its stage until nothing is left to treat, looking up the next
// target again on every pass. A try that misses is therefore repeated, and kGuard ends the loop if
// the target never changes.
class TreatmentPlay : public ToolScene {
protected:
    static constexpr int kGuard = 40;  // more than enough tries for any stage

    template <typename Pred>
    game::Diente* FirstTooth(Pred pred) {
        auto it =
            std::find_if(teeth.begin(), teeth.end(), [&](game::Diente* d) { return pred(d); });
        return it == teeth.end() ? nullptr : *it;
    }
    game::Diente* FirstIn(Estado estado) {
        return FirstTooth([estado](game::Diente* d) { return d->EstadoDiente() == estado; });
    }
    // The cavity is a state of its own beside EstadoDiente, so a tooth that is sano there can
    // still be found here.
    game::Diente* FirstWith(EstadoCarie carie) {
        return FirstTooth([carie](game::Diente* d) { return d->EstadoCarie() == carie; });
    }
    game::Gominola* FirstCandyLeft() {
        for (game::Gominola* g : candies)
            if (!g->Dropped()) return g;
        return nullptr;
    }
    Vector3 Cup() { return vaso->transform()->position(); }

    // Does nothing while the suction tool is out, so it can follow every treated tooth. The caller
    // must have released its own tool first, because the same pointer now grabs this one.
    void Drain() {
        if (!aspirador->isIn) return;
        app.StepSeconds(0.3);
        Grab(aspirador);
        TipTo(aspirador, aspirador->_InteractionArea.get(), boca->transform()->position());
        // Hold the tip in the mouth until the water is down to the leave level, and only then let
        // go.
        RunUntil([&] { return boca->_waterAmount <= game::Aspirador::kLeaveLevel; });
        Release();
        app.StepSeconds(0.3);
    }

    void PlayCandies() {
        engine::GameObject* tips = pinzasGominolas->_GrapArea.get();
        for (int i = 0; i < kGuard && FirstCandyLeft(); ++i) {
            Grab(pinzasGominolas);
            TipToUntil(pinzasGominolas, tips, FirstCandyLeft()->transform()->position(),
                       [&] { return pinzasGominolas->gominolaAgarrada(); });
            // The candy has to leave the tweezers while the pointer is still down; Release only
            // comes after that.
            MoveToUntil(PointerFor(pinzasGominolas, tips, Cup()),
                        [&] { return !pinzasGominolas->gominolaAgarrada(); });
            Release();
            app.StepSeconds(0.3);
        }
    }

    void PlayTongs() {
        engine::GameObject* tips = tenazas->_GrapArea.get();
        auto idle = [&] { return !tenazas->animating(); };
        for (int i = 0; i < kGuard && FirstIn(Estado::muerto); ++i) {
            Grab(tenazas);
            TipToUntil(tenazas, tips, FirstIn(Estado::muerto)->transform()->position(),
                       [&] { return tenazas->dienteAgarrado(); });
            // Keep the tooth now: the tips may hold another one by the time this one is placed.
            game::Diente* pulled = tenazas->dienteAgarrado();
            // ASSERT returns from this helper only, so after a failure the test body still goes on
            // to the next stage.
            ASSERT_TRUE(pulled);
            // Three steps follow: the pull's animation ends, reaching the cup starts a second
            // animation, and when that is over the tooth is carried back to its place.
            RunUntil(idle);
            app.StepSeconds(0.1);
            MoveToUntil(PointerFor(tenazas, tips, Cup()), [&] { return tenazas->animating(); });
            RunUntil(idle);
            // The new tooth snaps in on the way; the tips may go on to a dead neighbour.
            auto placed = [&] { return pulled->transform()->parent() != tips->transform(); };
            // A held tooth is a child of the tips, so a changed parent shows that it has been
            // placed. The goal is its StartPosition, as its current position moves with the tool.
            TipToUntil(tenazas, tips, Vector3(pulled->StartPosition()), placed);
            ASSERT_TRUE(placed());
            EXPECT_EQ(pulled->EstadoDiente(), Estado::sano);
            Release();
            Drain();
        }
    }

    // Holds the tool on the tooth that next() names until next() names another. With teeth A and B
    // to treat, it works on A until B is returned, releases and drains, then works on B until
    // next() gives null. It also stops once the tool is inactive.
    void Treat(game::StageTool* tool, engine::GameObject* tip,
               const std::function<game::Diente*()>& next) {
        for (int i = 0; i < kGuard && next() && tool->gameObject()->activeSelf(); ++i) {
            game::Diente* d = next();
            Grab(tool);
            TipTo(tool, tip, d);
            RunUntil([&] { return next() != d; });
            Release();
            Drain();
        }
    }

    void PlayBroken() {
        engine::GameObject* tips = pinzas->_GrapArea.get();
        for (int i = 0; i < kGuard && FirstIn(Estado::roto); ++i) {
            // These tweezers have their tooth before they are grabbed, so the target is read from
            // the tool once it can be used, not searched for among the teeth.
            RunUntil([&] { return pinzas->isInteractable(); });
            game::Diente* target = pinzas->dienteAgarrado();
            ASSERT_TRUE(target);
            Grab(pinzas);
            TipToUntil(pinzas, tips, target->transform()->position(),
                       [&] { return target->EstadoDiente() == Estado::sano; });
            Release();
        }
    }
};

TEST_F(TreatmentPlay, EveryStageOfARandomMouthIsPlayedToTheEnd) {
    LoadGame();
    // Seed 1 draws work for every stage.
    ASSERT_FALSE(candies.empty());
    // A helper with nothing to do returns at once, so a mouth without one of these states would
    // leave a stage unplayed.
    for (Estado estado : {Estado::muerto, Estado::sucio, Estado::sarro, Estado::roto})
        ASSERT_TRUE(FirstIn(estado)) << int(estado);
    ASSERT_TRUE(FirstWith(EstadoCarie::carie));
    // Waits for the stage, then lets the cheer's pause and the tool's rise pass before anything is
    // grabbed. The result is returned so that the ASSERT stands in the test body and ends the test
    // there.
    auto begin = [&](Stage stage) {
        bool reached = RunUntilStage(stage);
        app.StepSeconds(game::StageCheer::kPause + game::StageTool::kEntryDuration);
        return reached;
    };

    ASSERT_TRUE(begin(Stage::Candies));
    PlayCandies();
    ASSERT_TRUE(begin(Stage::Tongs));
    PlayTongs();
    ASSERT_TRUE(begin(Stage::Wash));
    Treat(cepillo, cepillo->_InteractionArea.get(), [&] { return FirstIn(Estado::sucio); });
    // No begin() in between, as the hook works in the same Wash state. It must already be active
    // here, or Treat would return without touching a tooth.
    Treat(gancho, gancho->_InteractionArea.get(), [&] { return FirstIn(Estado::sarro); });
    ASSERT_TRUE(begin(Stage::broken));
    PlayBroken();
    ASSERT_TRUE(begin(Stage::Cavities));
    Treat(fresa, fresa->_InteractionArea.get(), [&] { return FirstWith(EstadoCarie::carie); });
    ASSERT_TRUE(begin(Stage::Filling));
    Treat(empastador, empastador->_InteractionArea.get(),
          [&] { return FirstWith(EstadoCarie::esperandoEmpaste); });
    // No tool is taken up in this stage, so there is no rise to wait for.
    ASSERT_TRUE(RunUntilStage(Stage::Ending));
    Drain();

    EXPECT_FALSE(FirstCandyLeft());
    for (game::Diente* d : teeth) {
        EXPECT_EQ(d->EstadoDiente(), Estado::sano) << d->gameObject()->name();
        EXPECT_EQ(d->EstadoCarie(), EstadoCarie::sano) << d->gameObject()->name();
    }
    for (const char* stage : {"Intro", "Candies", "Tongs", "broken", "Cavities", "Filling"})
        EXPECT_EQ(LogCount(std::string("GameState Over: ") + stage), 1u) << stage;
    EXPECT_EQ(LogCount("GameState Over: Wash"), 2u);  // the brush's half, then the hook's
    EXPECT_FALSE(aspirador->isIn);
    int newTooth = 0;
    // The clip is matched by its ending, whatever folder it lies in.
    for (const engine::PlayRecord& r : engine::Audio::played())
        newTooth += r.clip.ends_with("stage/new_tooth");
    EXPECT_GT(newTooth, 0) << "each new tooth in the pliers asks to be put in";
}

}  // namespace
}  // namespace game_test
