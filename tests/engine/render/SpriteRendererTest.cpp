// What ends up on top: sprites drawn through a camera into a software target, read back.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// RGBA with alpha in the lowest byte, the same order ReadPixel returns, so pixels compare
// directly.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;
constexpr int kWidth = 160, kHeight = 90;

std::shared_ptr<Sprite> Solid(uint32_t rgba, int w = 10, int h = 10) {
    std::vector<uint32_t> pixels(size_t(w * h), rgba);
    return Sprite::FromPixels(w, h, pixels.data(), 10);  // 1 x 1 world unit
}

class SpriteRendererTest : public ::testing::Test {
protected:
    SpriteRendererTest() {
        // The screen size is global: it is set to match the target before the camera is made, and
        // the destructor restores the default for other tests.
        Screen::Set(kWidth, kHeight);
        app.Load("Empty");
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        // Half the height of the view: 9 units over 90 pixels.
        camera->orthographicSize = 4.5f;  // 10 pixels per unit
        camera->backgroundColor = Color::black();
        target = SdlRenderTarget::CreateSoftware(kWidth, kHeight);
    }
    ~SpriteRendererTest() override { Screen::Set(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    SpriteRenderer* Add(uint32_t rgba, const char* layer, int order, Vector2 at = {0, 0}) {
        auto* r = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>(Solid(rgba));
        r->transform()->SetPosition(at);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    // The pixel at a world point.
    uint32_t At(Vector2 world = {0, 0}) {
        // Each read draws a fresh frame, so a change made just before shows without stepping the
        // app.
        Renderer::DrawFrame(*target);
        // The camera looks at the origin, which is the middle of the target. World (2, 1) is read
        // at (80 + 20, 45 + 10) = (100, 55).
        return target->ReadPixel(int(kWidth / 2 + world.x * 10), int(kHeight / 2 + world.y * 10));
    }

    testing_support::TestApp app;
    std::unique_ptr<RenderTarget> target;
};

// Both sprites cover the origin, so the colour read there names the winner. The red one is always
// created first, and only the tie is decided by that.
TEST_F(SpriteRendererTest, LayerThenOrderThenCreationDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        const char *firstLayer, *secondLayer;
        int firstOrder, secondOrder;
        uint32_t top;
    };
    // In the last case red wins by order 2 over 1, which can only count if the unknown layer was
    // taken as Default.
    const Case cases[] = {
        {"later layer wins over a higher order", "Foreground", "Background", -5, 50, kRed},
        {"higher order wins within a layer", "Default", "Default", 3, 2, kRed},
        {"a tie goes to the later one", "Default", "Default", 1, 1, kGreen},
        {"an unknown layer counts as Default", "Nowhere", "Default", 2, 1, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* first = Add(kRed, c.firstLayer, c.firstOrder);
        SpriteRenderer* second = Add(kGreen, c.secondLayer, c.secondOrder);
        EXPECT_EQ(At(), c.top);
        Destroy(first->gameObject());
        Destroy(second->gameObject());
        // Destroyed objects go when a frame ends. Without this step the sprites of one case would
        // still be drawn in the next.
        app.Step();
    }
    // The log holds one line for the whole test, although the sprite with that layer was part of a
    // drawn frame.
    EXPECT_EQ(app.log().Count("unknown sorting layer \"Nowhere\""), 1u);
}

TEST_F(SpriteRendererTest, FollowsTheTransformAndStopsDrawingWhenDisabled) {
    SpriteRenderer* r = Add(kBlue, "Default", 0, {2, 1});
    EXPECT_EQ(At({2, 1}), kBlue);
    // Opaque black, the camera's background.
    EXPECT_EQ(At({0, 0}), 0x000000FFu);
    r->transform()->SetLocalScale({3, 1, 1});  // 3 units wide around x = 2
    // The sprite now spans x from 0.5 to 3.5, so 3.3 is just inside.
    EXPECT_EQ(At({3.3f, 1}), kBlue);
    r->transform()->SetRotation(90);  // now 3 units tall
    // Turned about its centre it spans y from -0.5 to 2.5 and x from 1.5 to 2.5, so the point that
    // was covered before is now bare.
    EXPECT_EQ(At({2, 2.3f}), kBlue);
    EXPECT_EQ(At({3.3f, 1}), 0x000000FFu);
    r->SetEnabled(false);
    EXPECT_EQ(At({2, 1}), 0x000000FFu);
}

TEST_F(SpriteRendererTest, ColourTintsAndItsAlphaBlendsWithWhatIsBelow) {
    Add(kBlue, "Background", 0);
    // White, so that the tint alone decides the colour.
    SpriteRenderer* top = Add(0xFFFFFFFF, "Default", 0);
    top->SetColor({1, 0, 0, 0.5f});
    uint32_t p = At();
    // 255 * 0.5 is 127.5, so a rounding either way has to pass, here and for blue.
    EXPECT_NEAR(int(p >> 24), 128, 2);          // red: half of the tint
    EXPECT_EQ(int((p >> 16) & 0xFF), 0);        // green
    EXPECT_NEAR(int((p >> 8) & 0xFF), 127, 2);  // blue: half shows through
}

TEST_F(SpriteRendererTest, SvgSpritesLoadByNameAndDrawScaled) {
    auto sprite = Sprite::Load("sprites/showcase/star");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->isVector());
    // A sprite's size is in world units: its pixels divided by the default pixels per unit, as
    // none was given.
    EXPECT_EQ(sprite->size(), sprite->pixelSize() / Sprite::kDefaultPixelsPerUnit);
    auto* r = GameObject::Create("Star")->AddComponent<SpriteRenderer>(sprite);
    r->transform()->SetLocalScale({5, 5, 1});
    EXPECT_EQ(At({0, 1}), 0xFFD23FFFu);        // the star's fill above its eyes
    EXPECT_EQ(At({3.1f, 3.1f}), 0x000000FFu);  // outside its points
    Rect b = r->bounds();
    // Bounds are in world space, so the scale of 5 is included.
    EXPECT_FLOAT_EQ(b.width, sprite->size().x * 5);
    // A missing sprite gives null and a log line with its name.
    EXPECT_FALSE(Sprite::Load("sprites/showcase/missing"));
    EXPECT_TRUE(app.log().Contains("no asset named \"sprites/showcase/missing\""));
}

}  // namespace
