#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "game/session/PatientArt.h"
#include "support/TestApp.h"

namespace {

using game::PatientArt;

// The drawings of one patient, in a fixed order: sad, happy, body, left eye, right eye, shirt
// below the body, laughing eyes.
std::vector<std::string> Drawings(int id) {
    return {PatientArt::Portrait(id, false), PatientArt::Portrait(id, true), PatientArt::Body(id),
            PatientArt::Eye(id, true),       PatientArt::Eye(id, false),     PatientArt::Torso(id),
            PatientArt::HappyFace(id)};
}

// Pixels the loader actually paints when the drawing is rasterised that wide.
int PaintedPixels(const engine::Sprite& sprite, int width) {
    std::optional<engine::Bitmap> image = sprite.Rasterize(width);
    if (!image) return 0;
    return int(std::count_if(image->pixels.begin(), image->pixels.end(),
                             [](uint32_t pixel) { return (pixel >> 24) != 0; }));
}

// The scenes place the eyes and the mouth by the first patient's frame, so every patient's
// drawing of a kind must be drawn in that same frame.
TEST(PatientArt, EveryPatientHasAllItsDrawingsInTheSharedFrames) {
    testing_support::TestApp app;
    std::vector<engine::Vector2> frames;
    for (const std::string& name : Drawings(0))
        frames.push_back(engine::Sprite::Load(name)->pixelSize());
    for (int id = 0; id < PatientArt::kCount; ++id) {
        std::vector<std::string> names = Drawings(id);
        for (size_t i = 0; i < names.size(); ++i) {
            auto sprite = engine::Sprite::Load(names[i]);
            ASSERT_NE(sprite, nullptr) << names[i];
            EXPECT_EQ(sprite->pixelSize(), frames[i]) << names[i];
            // Shapes the loader skips would leave a patient with a blank drawing.
            // The laughing eyes paint only over the eyes of the body's frame.
            int share = names[i] == PatientArt::HappyFace(id) ? 50 : 10;
            EXPECT_GT(PaintedPixels(*sprite, 96), 96 * 96 / share) << names[i];
        }
    }
    EXPECT_FALSE(app.log().Contains("[Sprite]"));
}

TEST(PatientArt, NoDrawnPatientIsLeftOutOfTheCount) {
    testing_support::TestApp app;
    for (const std::string& name : Drawings(PatientArt::kCount))
        EXPECT_FALSE(engine::Resources::Resolve(name, {".svg"})) << name << " is never shown";
}

}  // namespace
