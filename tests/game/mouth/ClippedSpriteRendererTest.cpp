// The water drawn inside the mouth's oval: read back from a software target, it covers the part
// of the water inside the oval at every level, up to the pixels its smooth edge cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "game/mouth/ClippedSpriteRenderer.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

constexpr int kWidth = 320, kHeight = 180;  // 10 pixels a unit, origin in the middle
constexpr uint32_t kWater = 0xFF0000FF;
constexpr float kHalfA = 10, kHalfB = 6, kRoundness = 2.6f;  // the oval, in world units

std::shared_ptr<Sprite> Solid(uint32_t rgba, int w, int h) {
    std::vector<uint32_t> pixels(size_t(w * h), rgba);
    return Sprite::FromPixels(w, h, pixels.data(), 10);
}

class ClippedWater : public ::testing::Test {
protected:
    ClippedWater() {
        Screen::Set(kWidth, kHeight);
        app.Load("Empty");
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 9;
        camera->backgroundColor = Color::black();
        // The mouth itself is not seen: only its bounds place the oval.
        mouth = GameObject::Create("Mouth")->AddComponent<SpriteRenderer>(
            Solid(0xFFFFFFFF, int(2 * kHalfA * 10), int(2 * kHalfB * 10)));
        mouth->SetColor({1, 1, 1, 0});
        water = GameObject::Create("Water")->AddComponent<game::ClippedSpriteRenderer>();
        water->SetSprite(Solid(kWater, 240, 200));
        water->clipTo = mouth;
        water->clipRoundness = kRoundness;
        target = SdlRenderTarget::CreateSoftware(kWidth, kHeight);
    }
    ~ClippedWater() override { Screen::Set(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // How far outside the oval a pixel centre is, in pixels (negative inside), roughly.
    static float OvalDistance(float x, float y) {
        float u = std::fabs(x) / (kHalfA * 10), v = std::fabs(y) / (kHalfB * 10);
        float f = std::pow(std::pow(u, kRoundness) + std::pow(v, kRoundness), 1 / kRoundness);
        return (f - 1) * kHalfB * 10;
    }

    testing_support::TestApp app;
    SpriteRenderer* mouth = nullptr;
    game::ClippedSpriteRenderer* water = nullptr;
    std::unique_ptr<SdlRenderTarget> target;
};

TEST_F(ClippedWater, CoversTheWaterInsideTheOvalAtEveryLevel) {
    // The water's top edge, in pixels from the oval's centre: below the oval, low, middle,
    // high, above it.
    for (float top : {-70.0f, -45.0f, 0.0f, 40.0f, 90.0f}) {
        SCOPED_TRACE(top);
        water->transform()->SetPosition({0, (top - 100) / 10, 0});  // the water is 200 px tall
        Renderer::DrawFrame(*target);
        int wrong = 0, covered = 0, expected = 0;
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px) {
                float x = px + 0.5f - kWidth / 2.0f, y = py + 0.5f - kHeight / 2.0f;
                float outside = std::max(OvalDistance(x, y), y - top);
                bool wet = target->ReadPixel(px, py) == kWater;
                covered += wet;
                expected += outside < 0;
                // A pixel and a half of leeway along the edge, for where the edge cuts pixels.
                if ((outside < -1.5f && !wet) || (outside > 1.5f && wet)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_NEAR(covered, expected, 0.02 * expected + 40);
    }
}

}  // namespace
