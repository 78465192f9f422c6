/*
 * Checks replay scripts from text to input state. The parsing tests feed text to the parser and
 * compare the resulting actions, or the error with its line number. The last test hands a parsed
 * script to Input and steps a headless app, so the events come due by the app's clock and show up
 * in the same queries the game uses. A parse result holds either a script or an error, so the
 * tests check the script before they use it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "support/TestApp.h"

using engine::Input;
using engine::InputScript;
using engine::Key;
using engine::Vector2;
using engine::Vector3;
using Kind = engine::InputScript::Kind;

namespace {

TEST(InputScript, ParsesEveryKindOfLine) {
    auto parsed = InputScript::Parse(
        "# a replay\n"
        "\n"
        "0.5 down 640 360\r\n"
        "0.6   move\t700 360   # the finger moves\n"
        "0.7 up 700 360\n"
        "1.0 down world 0.5 -1.2\n"
        "2 key escape\n"
        "2.5 keydown Space\n"
        "2.9 keyup Alpha3\n"
        "3.0 shake\n"
        "4 pause\n"
        "5 resume\n"
        "6 network carrier\n"
        "7 stall 6",
        "replay.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& a = parsed.script->actions();
    // Fatal, because the loop below indexes the expected table by the number of parsed actions.
    ASSERT_EQ(a.size(), 12u);
    struct Expected {
        double time;
        Kind kind;
        int line;
    };
    const Expected expected[] = {
        {0.5, Kind::Down, 3},  {0.6, Kind::Move, 4},   {0.7, Kind::Up, 5},
        {1.0, Kind::Down, 6},  {2, Kind::Key, 7},      {2.5, Kind::KeyDown, 8},
        {2.9, Kind::KeyUp, 9}, {3.0, Kind::Shake, 10}, {4, Kind::Pause, 11},
        {5, Kind::Resume, 12}, {6, Kind::Network, 13}, {7, Kind::Stall, 14}};
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].time, expected[i].time) << i;
        EXPECT_EQ(a[i].kind, expected[i].kind) << i;
        EXPECT_EQ(a[i].line, expected[i].line) << i;
    }
    EXPECT_EQ(a[1].point, Vector2(700, 360));
    EXPECT_FALSE(a[1].world);
    // The word world marks a point in scene units; without it, as in the second action, the point
    // is in pixels.
    EXPECT_TRUE(a[3].world);
    EXPECT_EQ(a[3].point, Vector2(0.5f, -1.2f));
    EXPECT_EQ(a[4].key, Key::Escape);
    EXPECT_EQ(a[6].key, Key::Alpha3);
    EXPECT_EQ(a[10].network, InputScript::Network::Carrier);
    EXPECT_EQ(a[11].stallSeconds, 6);
}

TEST(InputScript, AMalformedLineIsReportedWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"0.5 down 1 2\nabc down 1 2", 2, "bad time 'abc'"},
        {"-1 shake", 1, "bad time '-1'"},
        {"1 shake\n\n0.5 shake", 3, "time 0.5 is before the previous event's 1"},
        {"# only a time\n1", 2, "no event after the time"},
        {"1 jump 3 4", 1, "unknown event 'jump'"},
        {"1 down 3", 1, "'down' needs X Y or world X Y"},
        {"1 move world 3", 1, "'move' needs X Y or world X Y"},
        {"1 up 3 four", 1, "bad number 'four'"},
        {"\n\n# c\n1 down nan 2", 4, "bad number 'nan'"},
        {"1 key", 1, "'key' needs a key name"},
        {"1 shake\n2 keydown Hyper", 2, "unknown key 'Hyper'"},
        {"1 shake now", 1, "unexpected 'now' after the event"},
        {"1 down world 1 2 3", 1, "unexpected '3' after the event"},
        {"1 network", 1, "'network' needs off, wifi or carrier"},
        {"1 network 5g", 1, "unknown network '5g'"},
        {"1 stall", 1, "'stall' needs a number of seconds"},
        {"1 stall -2", 1, "bad seconds '-2' (0 to 60)"},
        {"1 stall 600", 1, "bad seconds '600' (0 to 60)"},
        {"1 pause now", 1, "unexpected 'now' after the event"},
    };
    for (const Case& c : cases) {
        auto parsed = InputScript::Parse(c.text, "replay.txt");
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_EQ(parsed.line, c.line) << c.text;
        // The whole message is compared, as in "replay.txt:2: bad time 'abc'", so the wording and
        // the file:line prefix are both fixed here.
        EXPECT_EQ(parsed.error, "replay.txt:" + std::to_string(c.line) + ": " + c.says);
    }
    const std::pair<std::string, std::string> unreadable[] = {
        {"/nonexistent/replay.txt", "No such file or directory"},
        {"/tmp", "Is a directory"},
        {"/dev/zero", "it is not a regular file"},
    };
    // A file that can't be read has no line to name, so the message carries the path alone.
    for (const auto& [path, why] : unreadable) {
        auto loaded = InputScript::Load(path);
        EXPECT_FALSE(loaded.script) << path;
        EXPECT_EQ(loaded.error, path + ": cannot read the input script: " + why);
    }
}

TEST(InputScript, EventsFireInTheFirstFrameThatReachesTheirTime) {
    testing_support::TestApp app;
    auto* camera = engine::GameObject::Create("camera");
    // Half the view's height is 5 units, so 720 pixels cover 10 units: 72 pixels each. World point
    // 1, 1 then lands 72 pixels right of and above the centre at 640, 360, which gives 712, 432.
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    auto parsed = InputScript::Parse(
        "0.5 down 100 600    # top-left pixels: 120 from the bottom of 720\n"
        "0.5 key Return\n"
        "1 move world 1 1\n",
        "replay.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    Input::PlayScript(std::move(*parsed.script));

    // At 1/60 s a frame, 29 frames reach about 0.483 s, just short of the first events. The 30th
    // reaches 0.5 s and fires both events that share that time.
    app.Step(29);
    EXPECT_FALSE(Input::GetMouseButton(0));
    app.Step();  // real time 0.5
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 120, 0));
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    app.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Return)) << "a key is held for one frame";
    // The 60th frame in all, where the clock reaches the move at 1 s.
    app.Step(29);
    EXPECT_NEAR(Input::mousePosition().x, 712, 1e-3) << "through the camera, 72 px a unit";
    EXPECT_NEAR(Input::mousePosition().y, 432, 1e-3);
    // The script has no up event, so the press lasts through the move.
    EXPECT_TRUE(Input::GetMouseButton(0));
}

}  // namespace
