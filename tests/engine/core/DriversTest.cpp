// The core on its own, with no backend's drivers installed: assets still read as plain files,
// and what needs a backend fails softly, with a line in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Drivers.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class CoreDrivers : public ::testing::Test {
protected:
    testing_support::TestApp app;
    void SetUp() override { Drivers::Install({}); }
    void TearDown() override { app::InstallDrivers(); }
};

TEST_F(CoreDrivers, ReadAssetsAsPlainFilesAndDecodeDrawAndPlayNothing) {
    EXPECT_TRUE(Resources::LoadText("text/Texts", {".csv"}));

    EXPECT_FALSE(Sprite::Load("sprites/ui/arrow_left"));
    EXPECT_TRUE(app.log().Contains("no image codec installed"));
    EXPECT_EQ(Graphics::MeasureText("Hola", {}), Vector2());

    VoiceMixer mixer;
    AudioDevice device;
    EXPECT_FALSE(device.Open(&mixer));
    EXPECT_TRUE(app.log().Contains("no audio driver installed"));

    fs::path shot = app.dataDir() / "shot.png";
    Renderer::ScheduleScreenshot(shot, 0);
    app.Step();
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(app.log().Contains("no off-screen drawing installed"));
}

}  // namespace
