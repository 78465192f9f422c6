/*
 * Checks how a camera maps between world, screen and viewport points, how its view fits the screen
 * shape, which camera counts as the main one, and how a brain blends it between virtual cameras.
 * The conversion and view tests compute expected points from the camera's position and half
 * height. The blend tests build on a shared fixture that has settled on one virtual camera, then
 * count frames: the blend time is 1 s and 60 steps make up that second. Virtual cameras compete by
 * priority, and the brain reacts to a change during the next step.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "support/TestApp.h"

using engine::Camera;
using engine::CameraBrain;
using engine::GameObject;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

// Absolute tolerance, in whatever unit the compared value has: pixels, viewport fractions or world
// units.
constexpr float kEps = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// `size` is half the view's height, so a size of 4 shows 8 units from bottom to top.
Camera* MakeCamera(const char* name, Vector3 position, float size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
}

TEST(Camera, ConversionsRoundTripAndMapTheViewEdges) {
    testing_support::TestApp app;
    Camera* camera = MakeCamera("cam", {3, -2, -10}, 4);
    // Half the view's width: 4 * 1280 / 720 = 7.11, so the view spans x from -4.11 to 10.11 and y
    // from -6 to 2.
    float halfWidth = 4 * float(engine::Screen::width()) / float(engine::Screen::height());

    // The third value is the depth in front of the camera: from z = -10 to z = 0 is 10.
    ExpectNear(camera->WorldToScreenPoint({3, -2, 0}), {640, 360, 10});
    ExpectNear(camera->WorldToScreenPoint({3 + halfWidth, 2, 0}), {1280, 720, 10});
    ExpectNear(camera->WorldToViewportPoint({3 - halfWidth, -6, 0}), {0, 0, 10});
    // The given depth of 5 does not move the result: the point comes back on the z = 0 plane.
    ExpectNear(camera->ScreenToWorldPoint({0, 720, 5}), {3 - halfWidth, 2, 0});
    ExpectNear(camera->ViewportToWorldPoint({1, 0, 0}), {3 + halfWidth, -6, 0});
    // The last point lies far outside the view, so the conversions must not clamp to its edges.
    for (Vector3 p : {Vector3{0, 0}, Vector3{-7.25f, 3.5f}, Vector3{100, -40}}) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
    }
}

// The 16:9 play area (10 units high, 17.78 wide) is always whole in view, and the screen's
// longer side shows more around it: no bars on any shape.
TEST(Camera, EveryScreenShapeShowsTheWholePlayAreaAndMoreOnItsLongSide) {
    testing_support::TestApp app;
    Camera* camera = MakeCamera("cam", {0, 0, -10}, 5);
    // The view's full size in world units. On 4:3 the width holds at 17.78 and the height grows to
    // 17.78 * 3 / 4 = 13.33; on 2340x1080 the height holds at 10 and the width grows to 10 * 2340
    // / 1080 = 21.67.
    struct Case {
        int w, h;
        float viewWidth, viewHeight;
    };
    const Case cases[] = {
        {1280, 720, 160.0f / 9, 10},         // the play's own shape
        {1024, 768, 160.0f / 9, 40.0f / 3},  // 4:3 tablet: more above and below
        {2340, 1080, 21.6667f, 10},          // 19.5:9 phone: more beside
        {720, 1280, 160.0f / 9, 31.6049f},   // portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::Set(c.w, c.h);
        EXPECT_NEAR(camera->viewSize().x, c.viewWidth, 1e-3f);
        EXPECT_NEAR(camera->viewSize().y, c.viewHeight, 1e-3f);
        // The screen's corners are the view's corners.
        ExpectNear(camera->ScreenToWorldPoint({float(c.w), float(c.h), 0}),
                   {c.viewWidth / 2, c.viewHeight / 2, 0});
    }
    // The screen size is shared state, and the pixel values in the conversion test count on the
    // default.
    engine::Screen::Set(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}
TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
    testing_support::TestApp app;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("first", {}, 5);
    Camera* tagged = MakeCamera("tagged", {}, 5);
    // With no camera tagged, the first one made is taken.
    EXPECT_EQ(Camera::main(), first);
    tagged->isMain = true;
    EXPECT_EQ(Camera::main(), tagged);
    // The tag counts only while the camera's object is active; after this the untagged camera
    // takes over.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Members are initialised in declaration order, so the app exists before the objects are made. The
// camera starts away from `near` in position and size, which makes the first cut visible.
class Brain : public ::testing::Test {
protected:
    testing_support::TestApp app;
    Camera* camera = MakeCamera("camera", {-3, 1, -10}, 8);
    CameraBrain* brain = camera->gameObject()->AddComponent<CameraBrain>();
    VirtualCamera* near = Virtual("near", {0, 0}, 5, 10);

    void SetUp() override {
        brain->defaultBlendTime = 1;
        // This step lets the brain adopt `near`, so each test begins with a framing to blend from.
        app.Step();
    }
    static VirtualCamera* Virtual(const char* name, Vector3 position, float size, int priority) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* v = go->AddComponent<VirtualCamera>();
        v->orthographicSize = size;
        v->priority = priority;
        return v;
    }
    float x() const { return camera->transform()->position().x; }
};

TEST_F(Brain, FirstFramingCutsThenBlendsArriveAfterExactlyTheBlendTime) {
    EXPECT_EQ(brain->activeVirtualCamera(), near);
    EXPECT_FALSE(brain->isBlending());
    // The camera keeps its own z of -10; x and y come from the virtual camera.
    ExpectNear(camera->transform()->position(), {0, 0, -10});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    auto* far = Virtual("far", {10, 4}, 3, 20);
    app.Step();  // the blend starts from here
    EXPECT_EQ(brain->activeVirtualCamera(), far);
    EXPECT_NEAR(x(), 0, kEps);
    // 15 frames are a quarter of the blend: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, so x is 1.5625.
    app.Step(15);
    EXPECT_NEAR(x(), 10 * CameraBrain::Ease(0.25f), kEps);
    EXPECT_NEAR(CameraBrain::Ease(0.25f), 0.15625f, 1e-6f) << "smoothstep";
    // 15 + 44 = 59 frames, one short of the full second; the next step must land exactly on the
    // target.
    app.Step(44);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_LT(x(), 10);
    app.Step();
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(camera->transform()->position(), {10, 4, -10});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
    far->transform()->SetPosition({12, 4});
    app.Step();
    EXPECT_FLOAT_EQ(x(), 12) << "after the blend the camera follows its virtual camera";
}

TEST_F(Brain, PriorityChangeMidBlendRestartsFromWhereTheCameraIs) {
    auto* far = Virtual("far", {10, 0}, 3, 20);
    app.Step(31);  // half way: smoothstep(0.5) = 0.5
    ASSERT_NEAR(x(), 5, kEps);
    ASSERT_NEAR(camera->orthographicSize, 4, kEps);
    // 30 beats the 20 of `far`, so the brain turns back before its first blend is done.
    near->priority = 30;
    app.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), near);
    EXPECT_NEAR(x(), 5, kEps) << "a new blend starts at the current point";
    // Half of the new blend, from x = 5 to 0 and from size 4 to 5. Had it restarted from `far`, x
    // would be 5 here.
    app.Step(30);
    EXPECT_NEAR(x(), 2.5f, kEps);
    EXPECT_NEAR(camera->orthographicSize, 4.5f, kEps);
    app.Step(30);
    EXPECT_NEAR(x(), 0, kEps);

    near->SetEnabled(false);
    // One step to start the blend and 30 to reach its middle.
    app.Step(31);
    EXPECT_EQ(brain->activeVirtualCamera(), far) << "disabling the live one blends to the next";
    EXPECT_NEAR(x(), 5, kEps);
}

}  // namespace
