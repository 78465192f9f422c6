// The window backend on SDL's dummy video driver: events in, engine input and events out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// Puts a 640 x 480 SDL window backend into the running engine for the length of one test. Tests
// push SDL events into SDL's own queue and then call app.Step(), after which the engine's input
// state shows them.
class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() {
        // The hint has to be set before the backend is created, since SDL picks its video driver
        // when video starts up.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        app.Load("Empty");
        auto made = SdlBackend::Create({640, 480});
        // The raw pointer is taken before ownership moves to the engine. It stays null if creation
        // failed, which is why the tests assert it before using it.
        backend = made.get();
        if (made) Engine::Get().SetBackend(std::move(made));
    }
    ~SdlBackendTest() override {
        // The engine outlives the test, so the window backend is replaced by a headless one here.
        // The screen size is put back as well, because the window changed it.
        Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
        Screen::Set(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // Coordinates are window pixels with y pointing down, as SDL reports them. Any type other than
    // motion is filled in as a left button event.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL lays out the motion and button events with windowID at the same place, so this one
        // write serves both.
        e.button.windowID = SDL_GetWindowID(backend->window());
        Push(e);
    }

    testing_support::TestApp app;
    SdlBackend* backend = nullptr;
};

TEST_F(SdlBackendTest, TheGameViewIsTheWholeWindowAndPointersMapIntoIt) {
    ASSERT_TRUE(backend) << "no window on the dummy driver";
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 480);
    Mouse(SDL_MOUSEBUTTONDOWN, 320, 150);
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y from the top and the engine from the bottom, so 150 becomes 480 - 150 = 330.
    EXPECT_EQ(Input::mousePosition(), Vector3(320, 330, 0));
    Mouse(SDL_MOUSEBUTTONUP, 320, 150);
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    SDL_SetWindowSize(backend->window(), 1000, 1000);
    app.Step();
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Screen::height(), 1000);
}

TEST_F(SdlBackendTest, FirstTouchIsThePointerBackIsEscapeAndSystemEventsArrive) {
    ASSERT_TRUE(backend);
    SDL_Event touch{};
    // Finger positions are fractions of the window: 0.25 * 640 = 160 and, flipped, (1 - 0.5) * 480
    // = 240. Had the second finger been taken, x would be 576.
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    touch.tfinger.x = 0.25f;
    touch.tfinger.y = 0.5f;
    Push(touch);
    SDL_Event second = touch;
    second.tfinger.fingerId = 8;  // a second finger is ignored
    second.tfinger.x = 0.9f;
    Push(second);
    app.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(160, 240, 0));

    for (SDL_Keycode back : {SDLK_AC_BACK, SDLK_ESCAPE}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = back;
        Push(key);
        app.Step();
        EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
        // The release and its own step are needed so that the next key in the loop counts as a
        // fresh press of Escape.
        key.type = SDL_KEYUP;
        Push(key);
        app.Step();
    }

    int lowMemory = 0;
    auto token = SdlBackend::onLowMemory().Add([&] { ++lowMemory; });
    SDL_Event low{};
    low.type = SDL_APP_LOWMEMORY;
    Push(low);
    app.Step();
    // The callback captures a local by reference, so it must be removed before the test returns.
    SdlBackend::onLowMemory().Remove(token);
    EXPECT_EQ(lowMemory, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    app.Step();
    EXPECT_TRUE(Engine::Get().quitRequested());
}

}  // namespace

namespace {

// Runs the game through the shell and returns its exit status, or -1 if it did not exit normally,
// for example after a signal. The redirection order matters: 2>&1 after >file sends both streams
// to the file.
int RunDentist(const std::string& environment, const std::string& args, std::string* output) {
    std::string file = std::filesystem::temp_directory_path() / "dentist-window-test.txt";
    std::string command = environment + " " + DENTIST_EXE + " " + args + " >" + file + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    *output = text.str();
    std::filesystem::remove(file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SdlWindow, WithoutADisplayTheGameSaysSoAndExitsWithStatusOne) {
    auto data = std::filesystem::temp_directory_path() / "dentist-window-data";
    std::string output;
    // Unsetting SDL_VIDEODRIVER matters as much as the display variables, since an inherited
    // "dummy" would let the window open.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    EXPECT_EQ(RunDentist(noDisplay, "--seconds 1 --data-dir " + data.string(), &output), 1);
    EXPECT_NE(output.find("Cannot open a window"), std::string::npos) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos);
    // Headless needs no display at all, screenshots included.
    auto shot = std::filesystem::temp_directory_path() / "dentist-window-test.png";
    EXPECT_EQ(RunDentist(noDisplay,
                         "--headless --seconds 0.2 --screenshot " + shot.string() +
                             "@0.1 --data-dir " + data.string(),
                         &output),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
    EXPECT_EQ(RunDentist("", "--window 12x", &output), 2);
    std::filesystem::remove(shot);
    std::filesystem::remove_all(data);
}

}  // namespace
