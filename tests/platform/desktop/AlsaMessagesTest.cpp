// On a machine without a sound card, libasound's own errors reach the full log, not the console.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/util/Log.h"
#include "platform/desktop/AlsaMessages.h"
#include "support/ScratchFolder.h"

namespace {

// What the process writes to its standard error while `run` runs.
template <typename F>
std::string StandardError(const std::filesystem::path& file, F run) {
    // Text still buffered in stderr is pushed out first, so it reaches the real error output and
    // not the capture file.
    std::fflush(stderr);
    int saved = dup(2);
    FILE* capture = std::fopen(file.c_str(), "w");
    // Descriptor 2 itself is redirected, so output written by C libraries is caught along with
    // this program's own. The duplicate in `saved` lets the original be put back afterwards.
    dup2(fileno(capture), 2);
    run();
    // Flushed before descriptor 2 is restored; otherwise buffered text would land on the console
    // and be missing from the result.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(capture);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The device stays 0 when SDL audio fails to start or to open, and the console check runs just in
// that case. An opened device skips the test.
TEST(AlsaMessages, WithoutASoundCardTheyGoToTheLogAlone) {
    testing_support::ScratchFolder scratch("alsa");
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    platform::RouteAlsaMessagesToLog();
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_AudioDeviceID device = 0;
    std::string console = StandardError(scratch.path() / "stderr.txt", [&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{}, have{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    });
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::RemoveSink(log);
    if (device) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(console.find("ALSA lib"), std::string::npos) << console;
    if (!log->Contains("[Audio] ALSA")) GTEST_SKIP() << "libasound said nothing here";
}

}  // namespace
