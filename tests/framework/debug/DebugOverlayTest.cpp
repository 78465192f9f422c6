/*
 * Tests the debug overlay, mostly by which presses it takes, and the console, line store and frame
 * timing behind it. The overlay tests count clicks on a game button lying under the whole screen:
 * a press the overlay lets through raises the count, one it takes does not. Panels are placed
 * during a frame, so a test steps the app between opening or closing and tapping. The DebugLog and
 * FrameTiming tests use objects of their own and need no scene.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "engine/ui/UiScene.h"
#include "framework/debug/DebugOverlay.h"

namespace {

using engine::LogLevel;
using engine::Vector2;
using Quillomar::DebugConsole;
using Quillomar::DebugLog;
using Quillomar::DebugOverlay;

// A game button under the whole screen, so every press the overlay lets through counts.
class DebugOverlayTest : public ui_test::UiScene {
protected:
    DebugOverlayTest() {
        auto* canvas = MakeCanvas("game");
        // Far larger than the screen, so that every point a test taps lies on the button.
        MakeButton("everywhere", canvas->transform(), {}, {10000, 10000})->onClick.Add([this] {
            ++clicks;
        });
        overlay = &DebugOverlay::Ensure();
        app.Step();
    }
    void Tap(Vector2 point) {
        pointer.PressScreen(point);
        pointer.ReleaseScreen(point);
    }
    // Screen size in the pointer's coordinates, where y grows upward: a point near Size().y is at
    // the top, and 0.05 of the height is near the bottom.
    static Vector2 Size() {
        return {float(engine::Screen::width()), float(engine::Screen::height())};
    }

    DebugOverlay* overlay = nullptr;
    int clicks = 0;
};

TEST_F(DebugOverlayTest, ClosedItTakesNoPressAnywhere) {
    const Vector2 points[] = {{10, Size().y - 10},  // the corner
                              {Size().x / 2, Size().y - 5},
                              {Size().x / 4, Size().y / 2},
                              {Size().x * 0.75f, Size().y / 2}};
    for (Vector2 point : points) Tap(point);
    EXPECT_EQ(clicks, int(std::size(points)));
    EXPECT_TRUE(overlay->placed().empty());
}

TEST_F(DebugOverlayTest, OpenItTakesThePressesOnItsPanelsAndNoOthers) {
    overlay->Open();
    app.Step();
    // An assertion, because the loop below would prove nothing if no panel had been placed.
    ASSERT_EQ(overlay->placed().size(), 3u) << "bar, log and timing";
    for (auto& [panel, rect] : overlay->placed()) Tap(rect.center());
    EXPECT_EQ(clicks, 0);
    Tap({Size().x * 0.75f, Size().y * 0.05f});  // below the panels
    EXPECT_EQ(clicks, 1);

    overlay->Close();
    app.Step();
    Tap(overlay->GestureArea().center());
    Tap({Size().x / 4, Size().y / 2});
    // One click from below the panels and two after closing, on spots that no longer belong to the
    // overlay.
    EXPECT_EQ(clicks, 3);
}

TEST_F(DebugOverlayTest, TheHiddenGestureWorksOnlyWhereEnabledAndLetsTheTapsThrough) {
    Vector2 spot = DebugOverlay::GestureArea().center();
    // The gesture is off by default, so even the full number of taps opens nothing.
    for (int i = 0; i < DebugOverlay::kGestureTaps; ++i) Tap(spot);
    EXPECT_FALSE(overlay->isOpen());

    overlay->gestureEnabled = true;
    for (int i = 0; i < DebugOverlay::kGestureTaps - 1; ++i) Tap(spot);
    EXPECT_FALSE(overlay->isOpen());
    // The wait outlasts the time allowed, so the earlier taps lapse. The tap after it counts as
    // the first of a new run, which the next kGestureTaps - 1 taps complete.
    app.StepSeconds(DebugOverlay::kGestureSeconds + 0.5);
    Tap(spot);
    EXPECT_FALSE(overlay->isOpen()) << "taps too far apart do not add up";
    for (int i = 0; i < DebugOverlay::kGestureTaps - 1; ++i) Tap(spot);
    EXPECT_TRUE(overlay->isOpen());
    // Every tap reached the game but the last, which ended on the bar it opened.
    EXPECT_EQ(clicks, 3 * DebugOverlay::kGestureTaps - 2);

    pointer.PressKey(engine::Key::F12);
    EXPECT_FALSE(overlay->isOpen());
}

TEST_F(DebugOverlayTest, TheConsoleFiltersByLevelAndTagAndFreezesWhilePaused) {
    engine::Log::Info("[PopupManager.Pop] stack count = 0");
    engine::Log::Warning("[SceneLoader.Load] slow");
    engine::Log::Error("plain error");
    engine::Log::Info("[PopupManager.Push] stack count = 1");
    DebugConsole& console = overlay->console();
    // Picks out this test's four lines, since the console also holds whatever the app itself has
    // logged.
    auto shownTexts = [&] {
        std::vector<std::string> texts;
        for (auto& line : console.shown())
            if (line.text.find("stack") != std::string::npos ||
                line.text.find("slow") != std::string::npos || line.text == "plain error")
                texts.push_back(line.text);
        return texts;
    };
    // The tag as plain text: GCC 12 at -O3 takes a table of std::string members for
    // uninitialised (its -Wmaybe-uninitialized false positive).
    struct Case {
        // Lines of this level and above pass: Warning lets errors through too.
        LogLevel minimum;
        // The whole bracket is compared, so "[PopupManager.Pop]" does not admit the Push line; an
        // empty tag admits every line.
        const char* tag;
        std::vector<std::string> expected;
    };
    // The last case asks for errors under a tag that has only a warning. Level and tag must both
    // match, so nothing is shown.
    const Case cases[] = {
        {LogLevel::Info,
         "",
         {"[PopupManager.Pop] stack count = 0", "[SceneLoader.Load] slow", "plain error",
          "[PopupManager.Push] stack count = 1"}},
        {LogLevel::Warning, "", {"[SceneLoader.Load] slow", "plain error"}},
        {LogLevel::Error, "", {"plain error"}},
        {LogLevel::Info, "[PopupManager.Pop]", {"[PopupManager.Pop] stack count = 0"}},
        {LogLevel::Error, "[SceneLoader.Load]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(int(c.minimum)));
        console.SetFilter({c.minimum, c.tag});
        EXPECT_EQ(shownTexts(), c.expected);
    }

    console.SetFilter({LogLevel::Error, ""});
    console.SetPaused(true);
    // An error passes both filters used here, so only the pause can keep it out. It is still
    // stored meanwhile, and appears as soon as the pause ends.
    engine::Log::Error("after the pause");
    EXPECT_EQ(console.shown().back().text, "plain error");
    console.SetFilter({LogLevel::Warning, ""});
    EXPECT_EQ(console.shown().back().text, "plain error") << "refiltered, still frozen";
    console.SetPaused(false);
    EXPECT_EQ(console.shown().back().text, "after the pause");
}

// The text the open console draws is rasterised with a log line of its own; that line reaches
// the log file but never the console, which would draw it and log again, frame after frame.
TEST_F(DebugOverlayTest, ItsOwnDrawingNeverFeedsItsConsole) {
    // A real software target, so that the text is actually rasterised and its log lines are
    // produced.
    auto target = engine::SdlRenderTarget::CreateSoftware(int(Size().x), int(Size().y));
    overlay->Open();
    // Lines are logged in the first 20 frames only. The other 60 give a console that feeds on its
    // own drawing time to show it.
    for (int i = 0; i < 80; ++i) {
        if (i < 20) engine::Log::Info("[Game.Step] line " + std::to_string(i));
        app.Step();
        engine::Renderer::DrawFrame(*target);
    }
    int rendered = 0, rows = 0;
    for (auto& line : overlay->console().shown()) {
        // The comparison adds 1 for a match and 0 otherwise.
        rendered += line.text.find("[Render]") != std::string::npos;
        rows += line.text.find("[Game.Step]") != std::string::npos;
    }
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(rendered, 0);
    EXPECT_TRUE(app.log().Contains("[Render] text")) << "the drawing still logs, elsewhere";
}

TEST(DebugLog, AQuietThreadWritesNothingWhileOthersStillDo) {
    DebugLog log;
    {
        // Silences the thread that created it until the closing brace.
        DebugLog::Quiet quiet;
        log.Write(LogLevel::Info, "drawn by the overlay");
        // Joined inside the block, so the worker writes while the quiet is still in force, and its
        // line is certain to come before "after".
        std::thread([&] { log.Write(LogLevel::Info, "from a worker"); }).join();
    }
    log.Write(LogLevel::Info, "after");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "from a worker");
    EXPECT_EQ(lines[1].text, "after");
}

TEST(DebugLog, KeepsTheLastLinesAndReadsFrameworkTags) {
    DebugLog log(3);
    for (int i = 0; i < 5; ++i) log.Write(LogLevel::Info, "line " + std::to_string(i));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front().text, "line 2");
    EXPECT_EQ(lines.back().text, "line 4");

    // Only the first line yields a tag. A bracket with plain words in it, a line without one, an
    // unclosed one and an empty line all give an empty tag.
    const std::pair<const char*, const char*> tags[] = {
        {"[AdsManager.Load] banner", "[AdsManager.Load]"},
        {"[ANR tracker]: 5 s", ""},
        {"Scene loaded: Game", ""},
        {"[unclosed", ""},
        {"", ""},
    };
    for (auto [line, tag] : tags) EXPECT_EQ(DebugLog::Tag(line), tag) << line;

    // An ad callback's lines, as the ad system writes them, become rows of their own.
    log.Write(LogLevel::Warning, "[INTERSTITIAL.OnLoadedEvent]\t\nInterstitial\t\r\nAd Unit ID: x");
    // The text breaks at "\n" and at "\r\n", and a tab becomes one space. Its three rows fill the
    // log and push out the older lines, and each row keeps a trailing space where the tab stood.
    lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[INTERSTITIAL.OnLoadedEvent] ");
    EXPECT_EQ(lines[1].text, "Interstitial ");
    EXPECT_EQ(lines[2].text, "Ad Unit ID: x");
    EXPECT_EQ(lines[2].level, LogLevel::Warning);
}

TEST(FrameTiming, KeepsAWindowOfSecondsAndItsSlowestFrame) {
    Quillomar::FrameTiming timing;
    // 600 frames of 1000/60 ms last about 10 s. The 250 ms stall at frame 100 lies some 8.3 s
    // before the end, older than the window.
    for (int i = 0; i < 600; ++i) timing.Record(i == 100 ? 250 : 1000.0 / 60);
    // Sixty frames for each second of the window; the margin of 2 allows for a frame falling on
    // either side of its edge.
    EXPECT_NEAR(double(timing.frames()), Quillomar::FrameTiming::kWindowSeconds * 60, 2);
    EXPECT_DOUBLE_EQ(timing.slowest(), 1000.0 / 60) << "the stall left the window";
    // A new slowest frame must count at once, without waiting for the window to move on.
    timing.Record(40);
    EXPECT_DOUBLE_EQ(timing.slowest(), 40);
}

}  // namespace
