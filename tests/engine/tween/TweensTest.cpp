/*
 * Runs the tween shortcuts on real Transforms and compares positions, angles, scales and colours
 * at chosen frames. A test builds its objects, starts the tweens, then calls Step, which moves the
 * shared `frame` count on; sixty steps make one second, so Step(30) is half way through a tween of
 * one second. Easing is set to linear where a value in mid-flight is worked out as a share of the
 * time. Many end values are compared exactly, so a tween has to land on its target and not merely
 * near it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::ShakeRandomness;
using engine::SpiralMode;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

class TweensTest : public tween_test::TweenFixture {
protected:
    // The parent is given at creation and the position set afterwards, so `local` counts from the
    // parent; without one it is the world position.
    Transform* Make(Vector3 local = {}, Transform* parent = nullptr) {
        Transform* t = GameObject::Create("object", parent)->transform();
        t->SetLocalPosition(local);
        return t;
    }
};

// Compares axis by axis, so a failure shows which component is off, and `what` tells apart several
// calls in one test.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(TweensTest, MovesInWorldOrLocalSpaceOnAllOrOneAxis) {
    // A turned, scaled parent makes local and world differ.
    Transform* parent = Make({10, 0, 0});
    // With the quarter turn and the scale of 2, a local (x, y) lands at world (10 - 2y, 2x), so a
    // tween that worked in the wrong space would miss its target.
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    struct Case {
        std::string name;
        std::function<Tween(Transform*)> make;
        // Must be false half way and true at the end; the first check catches a tween that jumps
        // straight to its target.
        std::function<bool(Transform*)> arrived;
    };
    // World positions pass through the parent's rotation and scale and pick up rounding, so they
    // get a tolerance; the local cases compare exactly.
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    const std::vector<Case> cases = {
        {"Move",
         [](Transform* t) {
             return Tweens::Move(t, {5, 6, 0}, 1);
         },
         [&](Transform* t) { return near(t->position().x, 5) && near(t->position().y, 6); }},
        {"MoveX", [](Transform* t) { return Tweens::MoveX(t, 5, 1); },
         [&](Transform* t) { return near(t->position().x, 5) && near(t->position().y, 2); }},
        {"MoveY", [](Transform* t) { return Tweens::MoveY(t, 6, 1); },
         [&](Transform* t) { return near(t->position().x, 10) && near(t->position().y, 6); }},
        {"MoveLocal",
         [](Transform* t) {
             return Tweens::MoveLocal(t, {1, 2, 0}, 1);
         },
         [](Transform* t) {
             return t->localPosition() == Vector3{1, 2, 0};
         }},
        {"MoveLocalX", [](Transform* t) { return Tweens::MoveLocalX(t, 3, 1); },
         [](Transform* t) {
             return t->localPosition() == Vector3{3, 0, 0};
         }},
        {"MoveLocalY", [](Transform* t) { return Tweens::MoveLocalY(t, 4, 1); },
         [](Transform* t) {
             return t->localPosition() == Vector3{1, 4, 0};
         }},
    };
    std::vector<Transform*> objects;
    for (const Case& c : cases) {
        // Local (1, 0) under the parent is (10, 2) in the world.
        objects.push_back(Make(c.name == "MoveLocalX" ? Vector3{} : Vector3{1, 0, 0}, parent));
        // The returned handle is dropped at once, and the tween has to run on without it.
        c.make(objects.back());
    }
    Step(30);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FALSE(cases[i].arrived(objects[i])) << cases[i].name << " half way";
    Step(30);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(cases[i].arrived(objects[i])) << cases[i].name;
}

TEST_F(TweensTest, RotatesTheWorldOrTheLocalAngleAbsoluteOrRelative) {
    Transform* parent = Make();
    parent->SetLocalRotation(45);
    Transform *world = Make({}, parent), *local = Make({}, parent), *relative = Make({}, parent),
              *spin = Make({}, parent);
    relative->SetLocalRotation(10);
    // Under a parent turned by 45, a world angle of 90 needs a local one of 45, while a local
    // angle of 90 gives 135 in the world.
    Tweens::Rotate(world, 90, 1);
    Tweens::RotateLocal(local, 90, 1);
    // Relative adds to the angle at the start: 10 + 30 = 40.
    Tweens::RotateLocal(relative, 30, 1).SetRelative();
    Tweens::RotateLocal(spin, 720, 1, engine::RotateMode::Beyond360).SetEase(Ease::Linear);
    Step(30);
    // The angle is not wrapped: half of 720 reads back as 360, not 0.
    EXPECT_NEAR(spin->localRotation(), 360, 1e-3);
    Step(30);
    EXPECT_NEAR(world->rotation(), 90, 1e-4);
    EXPECT_NEAR(world->localRotation(), 45, 1e-4);
    EXPECT_EQ(local->localRotation(), 90);
    EXPECT_NEAR(local->rotation(), 135, 1e-4);
    EXPECT_EQ(relative->localRotation(), 40);
    EXPECT_EQ(spin->localRotation(), 720);
}

TEST_F(TweensTest, ScalesUniformlyOrPerAxis) {
    Transform *uniform = Make(), *axes = Make();
    // The single number goes to all three axes, z included.
    Tweens::Scale(uniform, 2, 0.5f);
    Tweens::Scale(axes, Vector3{1, 3, 1}, 0.5f).SetEase(Ease::Linear);
    Step(15);
    // Half a second is 30 frames, so after 15 the y scale is half way from 1 to 3.
    ExpectNear(axes->localScale(), {1, 2, 1}, 1e-4f, "half way");
    Step(15);
    EXPECT_EQ(uniform->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(axes->localScale(), (Vector3{1, 3, 1}));
}

// Has no engine base class: color() and SetColor() are what Fade has to work with here.
struct Graphic {
    Color c{0.2f, 0.4f, 0.6f, 1};
    Color color() const { return c; }
    void SetColor(Color v) { c = v; }
};
// The Component base gives the same colour an owner, so that destroying the owner can end the
// tween.
struct GraphicComponent : engine::Component, Graphic {};

TEST_F(TweensTest, FadesTheAlphaOfAnythingWithAColour) {
    // The tween is given a pointer to this local, so the sixty steps below also let it finish
    // before `plain` goes out of scope.
    Graphic plain;
    auto* owner = GameObject::Create("owner");
    auto* component = owner->AddComponent<GraphicComponent>();
    Tweens::Fade(&plain, 0, 1).SetEase(Ease::Linear);
    Tween onComponent = Tweens::Fade(component, 0, 1);
    Step(30);
    EXPECT_NEAR(plain.c.a, 0.5f, 1e-4);
    EXPECT_EQ(plain.c.r, 0.2f) << "the colour itself stays";
    EXPECT_EQ(plain.c.b, 0.6f);
    engine::Destroy(owner);  // the component is the target: its tween stops
    Step(30);
    EXPECT_EQ(plain.c.a, 0);
    // Only the handle is asked, not `component`, which went with its owner; a handle still answers
    // after its target is gone.
    EXPECT_FALSE(onComponent.IsActive());
}

TEST_F(TweensTest, JumpsInArcsAndLandsExactlyOnTheTarget) {
    Transform *one = Make(), *two = Make({1, 1, 0}), *eased = Make({0.3f, 0.7f, 0});
    Tweens::Jump(one, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Tweens::Jump(two, {5, 3, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Tweens::Jump(eased, {2.9f, -1.3f, 0.1f}, 3, 3, 1);
    Step(15);
    // Height follows half a sine wave over the line: a quarter of the way, x is 4 * 0.25 = 1 and y
    // is 2 * sin(45 degrees), about 1.41.
    ExpectNear(one->position(), {1, 2 * std::sin(engine::kPi / 4), 0}, 1e-4f, "a quarter");
    // Two jumps share the second, so frame 15 is the middle of the first: the line from (1, 1) to
    // (5, 3) is at (2, 1.5), plus the full height of 1.
    ExpectNear(two->position(), {2, 1.5f + 1, 0}, 1e-4f, "the first apex");
    Step(15);
    ExpectNear(one->position(), {2, 2, 0}, 1e-4f, "the apex");
    ExpectNear(two->position(), {3, 2, 0}, 1e-4f, "between the jumps, on the line");
    Step(30);
    EXPECT_EQ(one->position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(two->position(), (Vector3{5, 3, 0}));
    // These fractions don't add up neatly in floats, so exact equality needs the end point itself,
    // not a start plus a rounded distance.
    EXPECT_EQ(eased->position(), (Vector3{2.9f, -1.3f, 0.1f}));
}

TEST_F(TweensTest, RotationShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    Transform *t = Make(), *steady = Make();
    t->SetLocalEulerAngles({0, 0, 15});
    steady->SetLocalEulerAngles({10, 20, 30});
    // No strength on x and y, so those two angles must stay exactly 0 while z swings around its
    // 15.
    Tweens::ShakeRotation(t, 1, {0, 0, 30}).SetEase(Ease::Linear);
    Tweens::ShakeRotation(steady, 0.7f, {5, 5, 5}, 20, 180, false, ShakeRandomness::Harmonic);
    float widest = 0, lateWidest = 0;
    // Stops one frame short, because at frame 60 the shake is over and the angle is back at rest,
    // which is checked separately.
    while (frame < 59) {
        Step();
        Vector3 e = t->localEulerAngles();
        EXPECT_EQ(e.x, 0);
        EXPECT_EQ(e.y, 0);
        widest = std::max(widest, std::abs(e.z - 15));
        // From frame 51, 85% of the way, a linear fade leaves at most 30 * 0.15 = 4.5 degrees; the
        // bound of 6 is the strength left at 80%.
        if (frame > 50) lateWidest = std::max(lateWidest, std::abs(e.z - 15));
    }
    EXPECT_GT(widest, 5) << "it shook";
    EXPECT_LE(widest, 30 + 1e-3);
    EXPECT_LE(lateWidest, 6 + 1e-3) << "faded to a fifth by 80% of the way";
    // Its 0.7 seconds ended at frame 42, so by now it must be back at its start on all three axes.
    EXPECT_EQ(steady->localEulerAngles(), (Vector3{10, 20, 30})) << "without fading, too";
    Step();
    EXPECT_EQ(t->localEulerAngles(), (Vector3{0, 0, 15}));
}

TEST_F(TweensTest, ShakeSwingsFollowTheirRandomnessMode) {
    struct Case {
        ShakeRandomness mode;
        float randomness;
        bool fadeOut;
        float minReach;  // of the faded strength, at each swing's far point
    };
    // With a randomness of 0 each swing must reach the whole strength of that moment; the Harmonic
    // case may fall short, down to cos(45 degrees), about 0.71 of it.
    const Case cases[] = {
        {ShakeRandomness::Full, 0, true, 1},
        {ShakeRandomness::Full, 0, false, 1},
        {ShakeRandomness::Harmonic, 90, true, std::cos(engine::kPi / 4)},
    };
    std::vector<Transform*> objects;
    for (const Case& c : cases) {
        objects.push_back(Make());
        Tweens::ShakeRotation(objects.back(), 1, {0, 0, 30}, 10, c.randomness, c.fadeOut, c.mode)
            .SetEase(Ease::Linear);
    }
    // Ten swings a second: at every sixth frame a swing turns back.
    std::vector<std::vector<float>> points(std::size(cases));
    // Nine of the ten swings are sampled: the tenth ends at rest, where there is no side to
    // compare.
    for (int k = 1; k < 10; ++k) {
        Step(6);
        for (size_t i = 0; i < std::size(cases); ++i)
            points[i].push_back(objects[i]->localEulerAngles().z);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        for (int k = 1; k < 10; ++k) {
            float z = points[i][k - 1];
            // At swing 5 a fading shake has 30 * 0.5 = 15 degrees left, so the Harmonic case must
            // lie between about 10.6 and 15.
            float reach = 30 * (c.fadeOut ? 1 - k / 10.0f : 1);
            EXPECT_LE(std::abs(z), reach + 1e-3) << "case " << i << " swing " << k;
            EXPECT_GE(std::abs(z), c.minReach * reach - 1e-3) << "case " << i << " swing " << k;
            // Neighbouring swings on opposite sides of 0 have a negative product.
            if (k > 1) {
                EXPECT_LT(z * points[i][k - 2], 0) << "case " << i << " changes side";
            }
        }
    }
}

TEST_F(TweensTest, SpiralsCircleTheStartAndCloseBackOntoIt) {
    Transform *closing = Make({5, 5, 0}), *opening = Make({5, 5, 0}), *deep = Make({1, 2, 3}),
              *sideways = Make({1, 2, 3}), *snapped = Make({0.5f, 0.5f, 0});
    auto linear = [](Tween t) { return t.SetEase(Ease::Linear); };
    linear(Tweens::Spiral(closing, 1, {0, 0, 1}, SpiralMode::ExpandThenContract, 2, 1));
    linear(Tweens::Spiral(opening, 1, {0, 0, 1}, SpiralMode::Expand, 2, 1));
    // At a speed of 0 the radius stays 0, which leaves the movement along the axis: z goes from 3
    // to 6 and is at 4.5 half way.
    linear(Tweens::Spiral(deep, 1, {0, 0, 1}, SpiralMode::Expand, 0, 1, 3));
    linear(Tweens::Spiral(sideways, 1, {1, 0, 0}, SpiralMode::ExpandThenContract, 2, 1.5f));
    linear(Tweens::Spiral(snapped, 1, {0, 0, 1}, SpiralMode::Expand, 3, 0.8f, 0, true));
    while (frame < 60) {
        Step();
        EXPECT_EQ(sideways->position().x, 1) << "the x axis: it circles in the y-z plane";
        // The offset from the start is what gets rounded, not the position, which therefore stays
        // on halves such as 1.5.
        Vector3 off = snapped->position() - Vector3{0.5f, 0.5f, 0};
        EXPECT_EQ(off.x, std::round(off.x)) << "snapping moves in whole units";
        EXPECT_EQ(off.y, std::round(off.y));
        if (frame == 30) {
            // Half way: half a turn at a radius of 2 units a second times 0.5 s.
            ExpectNear(closing->position(), {4, 5, 0}, 1e-4f, "closing, half way");
            ExpectNear(opening->position(), {4, 5, 0}, 1e-4f, "opening, half way");
            ExpectNear(deep->position(), {1, 2, 4.5f}, 1e-4f, "half the depth");
        }
    }
    EXPECT_EQ(closing->position(), (Vector3{5, 5, 0}));
    // One and a half turns would end on the far side, but the radius has shrunk to 0 by then, so
    // the angle no longer matters.
    EXPECT_EQ(sideways->position(), (Vector3{1, 2, 3}));
    ExpectNear(opening->position(), {7, 5, 0}, 1e-4f, "a whole turn out at radius 2");
    ExpectNear(deep->position(), {1, 2, 6}, 1e-4f, "three units along the axis");
}

TEST_F(TweensTest, NothingToAnimateGivesADeadHandleAndAWarning) {
    // SetEase is chained on purpose: a dead handle has to accept settings as a live one does.
    Tween t = Tweens::Move(nullptr, {1, 1, 0}, 1).SetEase(Ease::InBack);
    // A typed null, since Fade takes the kind of its target from the argument.
    Graphic* none = nullptr;
    Tween f = Tweens::Fade(none, 0, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(f.IsActive());
    EXPECT_TRUE(app.log().Contains("nothing to move"));
    EXPECT_TRUE(app.log().Contains("nothing to fade"));
    // A frame has to pass without anything reaching for the null targets.
    Step();
}

}  // namespace
