// The Tongs stage played with the pliers: pull, drop into the cup, exchange, placing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ToolScene.h"

namespace game_test {
namespace {

using engine::Vector3;

constexpr float kUpper = 2.2f, kLower = 0.8f;

class ExtractionStageTest : public ToolScene {
protected:
    int grapped = 0, dropped = 0;
    engine::EventToken grappedToken = game::Tenazas::TenezaGrapped.Add([this] { ++grapped; });
    engine::EventToken droppedToken = game::Tenazas::TenezaDropped.Add([this] { ++dropped; });
    ~ExtractionStageTest() override {
        game::Tenazas::TenezaGrapped.Remove(grappedToken);
        game::Tenazas::TenezaDropped.Remove(droppedToken);
    }

    engine::GameObject* tips() { return tenazas->_GrapArea.get(); }
    bool Animating() { return tenazas->animating(); }
    // Touches the tooth with the tips; true as soon as its pull has begun.
    bool StartPull(game::Diente* diente) {
        return TipToUntil(tenazas, tips(), diente->transform()->position(),
                          [&] { return tenazas->dienteAgarrado() == diente; });
    }
    // Carries the held tooth towards the cup until the drop begins.
    bool StartDrop() {
        return MoveToUntil(PointerFor(tenazas, tips(), vaso->transform()->position()),
                           [&] { return Animating(); });
    }
    void PullDropAndPlace(game::Diente* diente) {
        ASSERT_TRUE(StartPull(diente));
        ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
        app.StepSeconds(game::Tenazas::kStraightenDuration);
        ASSERT_TRUE(StartDrop());
        ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
        TipTo(tenazas, tips(), Vector3(diente->StartPosition()));
        ASSERT_EQ(tenazas->dienteAgarrado(), nullptr);
    }

    // A drop of one pulled tooth, frame by frame until the pliers are free again.
    struct Drop {
        std::vector<Vector3> path;  // the pliers' position at the end of each frame
        std::optional<float> toothTopAtExchange;
        float screenBottom = 0;
        bool placedWithTheLateGrab = false;
    };
    // The finger lets go as the drop begins; with `grabAt`, it grabs the pliers again that long
    // after and drags them up towards the mouth, one pointer event a frame either way, then
    // carries the new tooth to its gap.
    Drop DropTooth(std::optional<double> grabAt) {
        constexpr size_t kMaxFrames = 120;  // a drop takes about 50
        Drop drop;
        Build({{.at = {-0.8f, kUpper}, .estado = Estado::muerto}});
        game::Diente* tooth = teeth[0];
        EXPECT_TRUE(RunUntilStage(Stage::Tongs));
        app.StepSeconds(game::StageTool::kEntryDuration);
        Grab(tenazas);
        EXPECT_TRUE(StartPull(tooth));
        EXPECT_TRUE(RunUntil([&] { return !Animating(); }));
        app.StepSeconds(game::Tenazas::kStraightenDuration);
        EXPECT_TRUE(StartDrop());
        Release();
        double start = engine::Time::realtimeAsDouble();
        bool grabbed = false;
        Vector3 finger;
        drop.screenBottom = engine::Camera::main()->ViewportToWorldPoint({0.5f, 0, 0}).y;
        while (Animating() && drop.path.size() < kMaxFrames) {
            if (grabAt && !grabbed && engine::Time::realtimeAsDouble() - start >= *grabAt) {
                finger = tenazas->transform()->position();
                Press(finger);
                grabbed = true;
            } else if (grabbed) {
                finger = finger + Vector3{0, 0.25f};
                pointer.Move(finger);
            } else {
                app.Step();
            }
            drop.path.push_back(tenazas->transform()->position());
            if (tooth->EstadoDiente() == Estado::sano && !drop.toothTopAtExchange)
                drop.toothTopAtExchange =
                    tooth->_DienteBase->GetComponent<engine::SpriteRenderer>()->bounds().yMax();
        }
        EXPECT_TRUE(grabbed == grabAt.has_value());
        if (grabbed) {
            TipTo(tenazas, tips(), Vector3(tooth->StartPosition()));
            drop.placedWithTheLateGrab = tenazas->dienteAgarrado() == nullptr;
        }
        Release();
        return drop;
    }
};

// How the pliers pull a dead tooth in one quadrant of the mouth.
struct PullCase {
    const char* name;
    Zona zona;
    Vector3 at;
    float tilt;      // the pliers' angle as they grip, counter-clockwise positive
    float lift;      // how far the tooth comes out: down for upper teeth, up for lower ones
    float endAngle;  // the pliers' angle as the pull ends, before they straighten
};

void PrintTo(const PullCase& c, std::ostream* out) {
    *out << c.name;
}

// An angle in (-180, 180].
float Signed(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

class PullByQuadrant : public ExtractionStageTest,
                       public ::testing::WithParamInterface<PullCase> {};

TEST_P(PullByQuadrant, TiltsToTheToothsSideAndDrawsItOutOfTheGum) {
    const PullCase& c = GetParam();
    Build({{.at = c.at, .estado = Estado::muerto, .zona = c.zona}});
    game::Diente* tooth = teeth[0];
    ASSERT_TRUE(RunUntilStage(Stage::Tongs));
    app.StepSeconds(0.3);
    Grab(tenazas);
    ASSERT_TRUE(StartPull(tooth));

    // The frame the tips take the tooth, then the pull to its end.
    ASSERT_TRUE(RunUntil([&] { return tooth->transform()->parent() == tips()->transform(); }));
    EXPECT_NEAR(Signed(tenazas->transform()->rotation()), c.tilt, 1) << "the grip";
    float grippedY = tooth->transform()->position().y;
    float endAngle = 0, endY = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (!Animating()) return true;
        endAngle = Signed(tenazas->transform()->rotation());
        endY = tooth->transform()->position().y;
        return false;
    }));
    EXPECT_NEAR(endAngle, c.endAngle, 4);
    EXPECT_NEAR(endY - grippedY, c.lift, 0.3f);
    app.StepSeconds(game::Tenazas::kStraightenDuration + 0.05);
    EXPECT_NEAR(Signed(tenazas->transform()->rotation()), 0, 0.5f) << "straight again";
    EXPECT_EQ(tenazas->dienteAgarrado(), tooth);
}

INSTANTIATE_TEST_SUITE_P(
    Tongs, PullByQuadrant,
    ::testing::Values(PullCase{"UpperLeft", Zona::arribaIzquierda, {-1.6f, kUpper}, 20, -1.8f, 0},
                      PullCase{"UpperRight", Zona::arribaDerecha, {1.6f, kUpper}, -20, -1.8f, 0},
                      PullCase{"LowerLeft", Zona::abajoIzquierda, {-1.6f, kLower}, 20, 1.8f, 40},
                      PullCase{"LowerRight", Zona::abajoDerecha, {1.6f, kLower}, -20, 1.8f, -40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtractionStageTest, DeadTeethArePulledDroppedAndReplacedInTheirOwnGap) {
    Build({{.at = {-2.4f, kUpper}, .estado = Estado::muerto, .zona = Zona::arribaIzquierda},
           {.at = {-0.8f, kUpper}},
           {.at = {1.6f, kLower}, .estado = Estado::muerto, .zona = Zona::abajoDerecha}});
    game::Diente *upper = teeth[0], *healthy = teeth[1], *lower = teeth[2];
    ASSERT_TRUE(RunUntilStage(Stage::Tongs));
    app.StepSeconds(0.3);

    Grab(tenazas);
    TipTo(tenazas, tips(), healthy);
    EXPECT_EQ(tenazas->dienteAgarrado(), nullptr);
    EXPECT_EQ(grapped, 1);

    ASSERT_TRUE(StartPull(upper));
    EXPECT_TRUE(tenazas->EstaDienteAgarrado());
    EXPECT_EQ(tenazas->_SpriteRenderer->sprite(), tenazas->_OpenSprite);
    EXPECT_EQ(boca->_waterAmount, 0.1f);
    app.Step();
    EXPECT_TRUE(Animating());
    // During the shake the finger moves the pliers nowhere, and letting go raises nothing.
    app.StepSeconds(0.25);
    Vector3 held = tenazas->transform()->position();
    MoveTo(pointerAt() + Vector3{0.2f, -0.2f});
    EXPECT_EQ(tenazas->transform()->position(), held);
    Release();
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(upper->transform()->parent(), tips()->transform());
    // Held at the pliers' own position, which is in their jaws.
    EXPECT_NEAR(Vector3::Distance(upper->transform()->position(), tips()->transform()->position()),
                0, 1e-4f);
    EXPECT_FALSE(upper->_Trigger->enabled());
    EXPECT_EQ(Played("audio/pliers_pull"), 1);
    EXPECT_TRUE(vaso->isIn);
    ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
    EXPECT_EQ(dropped, 1);
    // Tilt and twist of an upper tooth cancel; the pliers then straighten anyway.
    EXPECT_NEAR(tenazas->transform()->rotation(), 0, 1e-3f);

    Grab(tenazas);
    ASSERT_TRUE(StartDrop());
    EXPECT_EQ(upper->transform()->parent(), nullptr);
    app.StepSeconds(game::Tenazas::kToothJumpDuration);
    EXPECT_EQ(upper->transform()->parent(), vaso->_ObjectsHolder->transform());
    EXPECT_FALSE(vaso->isIn);
    app.StepSeconds(game::Tenazas::kDiveDuration - game::Tenazas::kToothJumpDuration);
    EXPECT_EQ(upper->transform()->parent(), tips()->transform());
    EXPECT_EQ(upper->EstadoDiente(), Estado::sano);
    ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
    EXPECT_EQ(tenazas->transform()->position().xy(), tenazas->startPosition());
    EXPECT_NEAR(tenazas->transform()->rotation(), 0, 1e-3f);

    // Near another tooth's place the new tooth stays in the pliers; at its own gap it goes in.
    TipTo(tenazas, tips(), healthy);
    EXPECT_EQ(tenazas->dienteAgarrado(), upper);
    int grappedBefore = grapped;
    TipTo(tenazas, tips(), Vector3(upper->StartPosition()));
    EXPECT_EQ(tenazas->dienteAgarrado(), nullptr);
    EXPECT_FALSE(tenazas->EstaDienteAgarrado());
    EXPECT_EQ(tenazas->_SpriteRenderer->sprite(), tenazas->_CloseSprite);
    EXPECT_EQ(upper->transform()->parent(), boca->tf_dientes->transform());
    app.StepSeconds(game::Tenazas::kPlaceDuration);
    EXPECT_EQ(upper->transform()->position().xy(), upper->StartPosition());
    EXPECT_EQ(Played("audio/new_tooth"), 1);
    EXPECT_EQ(grapped, grappedBefore + 1);  // still dragging: the other dead tooth pulses
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Tongs);

    // A lower tooth ends its pull turned by tilt and twist together.
    ASSERT_TRUE(StartPull(lower));
    ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
    EXPECT_NEAR(tenazas->transform()->rotation(), -40, 1e-3f);
    app.StepSeconds(game::Tenazas::kStraightenDuration);
    EXPECT_NEAR(tenazas->transform()->rotation(), 0, 1e-3f);
    ASSERT_TRUE(StartDrop());
    ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
    EXPECT_EQ(LogCount("GameState Over: Tongs"), 0u);
    TipTo(tenazas, tips(), Vector3(lower->StartPosition()));
    EXPECT_EQ(LogCount("GameState Over: Tongs"), 1u);
    EXPECT_NE(dentist->CurrentGameState(), Stage::Tongs);
    app.StepSeconds(game::StageTool::kEntryDuration);
    EXPECT_FALSE(tenazas->gameObject()->activeSelf());
}

TEST_F(ExtractionStageTest, AGrabDuringTheDropDoesNotMoveThePliers) {
    const Drop alone = DropTooth(std::nullopt);
    ASSERT_TRUE(alone.toothTopAtExchange);
    ASSERT_LT(*alone.toothTopAtExchange, alone.screenBottom) << "the exchange is out of view";
    constexpr double kEarly = 0.1, kLate = game::Tenazas::kDiveDuration - 0.1;
    for (double grabAt : {kEarly, kLate}) {
        SCOPED_TRACE(grabAt);
        const Drop grabbed = DropTooth(grabAt);
        ASSERT_EQ(grabbed.path.size(), alone.path.size());
        auto same = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; };
        auto off = std::mismatch(grabbed.path.begin(), grabbed.path.end(), alone.path.begin(),
                                 alone.path.end(), same)
                       .first;
        EXPECT_EQ(off - grabbed.path.begin(), std::ssize(alone.path))
            << "the first frame off the drop's own path";
        ASSERT_TRUE(grabbed.toothTopAtExchange);
        EXPECT_LT(*grabbed.toothTopAtExchange, grabbed.screenBottom) << "the new tooth is seen";
        EXPECT_TRUE(grabbed.placedWithTheLateGrab);
    }
}

// A new tooth brought within about a fingertip (a unit, 7 mm on a phone) of its gap snaps in;
// well beyond that it stays held.
TEST_F(ExtractionStageTest, ANewToothSnapsInWithinAFingertipOfItsGap) {
    struct Case {
        float off;
        bool snaps;
    };
    for (Case c : {Case{0, true}, Case{1.0f, true}, Case{1.6f, false}}) {
        const float off = c.off;
        SCOPED_TRACE(off);
        Build({{.at = {-0.8f, kUpper}, .estado = Estado::muerto}});
        game::Diente* tooth = teeth[0];
        const int clicks = Played("audio/new_tooth");
        ASSERT_TRUE(RunUntilStage(Stage::Tongs));
        app.StepSeconds(0.3);
        Grab(tenazas);
        ASSERT_TRUE(StartPull(tooth));
        ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
        app.StepSeconds(game::Tenazas::kStraightenDuration);
        ASSERT_TRUE(StartDrop());
        ASSERT_TRUE(RunUntil([&] { return !Animating(); }));
        // Straight at the gap from below, stopping `off` short of it.
        Vector3 gap(tooth->StartPosition());
        MoveTo(PointerFor(tenazas, tips(), gap + Vector3{0, -off - 1.5f}));
        MoveTo(PointerFor(tenazas, tips(), gap + Vector3{0, -off}));
        EXPECT_EQ(tenazas->dienteAgarrado() == nullptr, c.snaps);
        EXPECT_EQ(Played("audio/new_tooth") > clicks, c.snaps);
        Release();
    }
}

TEST_F(ExtractionStageTest, SevenPullsFromAnEmptyMouthBringTheSuctionIn) {
    std::vector<ToothSetup> setups;
    for (float x : {-2.4f, -0.8f, 0.8f, 2.4f})
        setups.push_back(
            {.at = {x, kUpper}, .estado = Estado::muerto, .zona = Zona::arribaDerecha});
    for (float x : {-1.6f, 0.0f, 1.6f})
        setups.push_back(
            {.at = {x, kLower}, .estado = Estado::muerto, .zona = Zona::abajoIzquierda});
    Build(setups);
    ASSERT_TRUE(RunUntilStage(Stage::Tongs));
    app.StepSeconds(0.3);
    Grab(tenazas);
    float water = 0;
    for (game::Diente* diente : teeth) {
        PullDropAndPlace(diente);
        water += 0.1f;
        EXPECT_EQ(boca->_waterAmount, water);
        EXPECT_EQ(aspirador->isIn, diente == teeth.back());
    }
    // Seven float steps of 0.1 end just above 0.7.
    EXPECT_GT(boca->_waterAmount, game::Aspirador::kComeInLevel);
    EXPECT_EQ(LogCount("GameState Over: Tongs"), 1u);
}

}  // namespace
}  // namespace game_test
