// Screenshots from the executable: the same seed gives the same bytes, and the run goes on.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test runs at the same time out of each other's
    // files.
    ScreenshotTest()
        : dir(fs::temp_directory_path() / ("dentist-shots-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~ScreenshotTest() override { fs::remove_all(dir); }

    int Run(const std::string& args) {
        // Output and errors both go to out.txt, which every run overwrites, so a test has to read
        // it before the next Run.
        std::string command = std::string(DENTIST_EXE) + " --headless --data-dir " +
                              (dir / "data").string() + " " + args + " >" +
                              (dir / "out.txt").string() + " 2>&1";
        int status = std::system(command.c_str());
        // -1 stands for a run that did not exit by itself, such as one ended by a signal, and so
        // matches no expected exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Bytes(const std::string& name) {
        // Read as binary to compare exact bytes. A missing file gives an empty string, not an
        // error.
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string Shot(const std::string& name, const std::string& at) {
        return "--screenshot " + (dir / name).string() + "@" + at;
    }

    fs::path dir;
};

TEST_F(ScreenshotTest, SameSeedSameBytesAndTheGameRunsOnAfterAShot) {
    const std::string scene = "--scene Showcase --seconds 0.8 ";
    // The second shot comes later in the same run, so its existence shows that the first did not
    // end the game.
    ASSERT_EQ(Run(scene + "--seed 7 " + Shot("a.png", "0.3") + " " + Shot("late.png", "0.7")), 0);
    // Every asset of the scene is there.
    EXPECT_EQ(Bytes("out.txt").find("WARN "), std::string::npos) << Bytes("out.txt");
    EXPECT_EQ(Bytes("out.txt").find("ERROR"), std::string::npos);
    ASSERT_EQ(Run(scene + "--seed 7 " + Shot("b.png", "0.3")), 0);
    ASSERT_EQ(Run(scene + "--seed 8 " + Shot("c.png", "0.3")), 0);
    std::string a = Bytes("a.png");
    // Without this, two missing files would compare as equal below.
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(a, Bytes("b.png"));
    EXPECT_NE(a, Bytes("c.png"));     // the particles follow the seed
    EXPECT_NE(a, Bytes("late.png"));  // the scene moved on
}

TEST_F(ScreenshotTest, HeadlessShotsShowTheWholeWindow) {
    ASSERT_EQ(Run("--seconds 0.2 --window 800x600 " + Shot("view.png", "0.1")), 0);
    SDL_Surface* image = IMG_Load((dir / "view.png").string().c_str());
    // Stops the test here if the image is missing or unreadable, as the next lines read through
    // the pointer.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 800);
    EXPECT_EQ(image->h, 600);
    SDL_FreeSurface(image);
}

TEST_F(ScreenshotTest, AnUnwritableShotFailsTheRunButNotTheLaterShots) {
    // The folder does not exist, so the first shot cannot be written. The exit code of 1 reports
    // it, while the shot at 0.2 s must still be made.
    EXPECT_EQ(Run("--seconds 0.3 --screenshot /nonexistent-dir/x.png@0.1 " + Shot("ok.png", "0.2")),
              1);
    EXPECT_NE(Bytes("out.txt").find("cannot write the screenshot"), std::string::npos);
    EXPECT_GT(Bytes("ok.png").size(), 1000u);
}

}  // namespace
