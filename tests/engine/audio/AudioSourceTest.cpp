/*
 * Plays clips of constant level through sources, mixer groups and a listener, then reads the peak
 * of the mixed blocks, the clip position and the number of active voices. Without a device, time
 * passes for the voices when a test calls Audio::Mix with a frame count or steps the app, which
 * makes ends and positions exact to the frame. A source has at most one main voice, started by
 * Play, and any number of one-shots up to the size of the voice table. The last tests switch to a
 * windowed backend and let the audio system look for a device.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestApp.h"

using engine::Audio;
using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;

namespace {

constexpr float kLevel = 0.25f;        // the constant sample value of the test clips
constexpr float kMinus6dB = -6.0206f;  // half the amplitude

// A clip of `frames` frames all at kLevel, so a mixed block's peak is kLevel x the voice gain.
std::shared_ptr<AudioClip> Flat(int64_t frames, int frequency = 48000, std::string name = "flat") {
    // Mono, so the number of samples is the number of frames.
    return AudioClip::Create(std::move(name), std::vector<float>(size_t(frames), kLevel), 1,
                             frequency);
}

class AudioSourceTest : public ::testing::Test {
protected:
    testing_support::TestApp app;
    // Initialised after `app`, which has to be running before an object can be created. Without
    // this listener the mixes would be silent.
    GameObject* ears = MakeListener();

    static GameObject* MakeListener() {
        auto* go = GameObject::Create("Camera");
        go->AddComponent<engine::AudioListener>();
        return go;
    }
    // With the defaults this makes a source at the top level that has no clip.
    static AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip = {},
                               engine::Transform* parent = nullptr) {
        auto* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
};

TEST_F(AudioSourceTest, GainIsTheVolumeTimesEveryGroupUpToMaster) {
    auto mixer = AudioMixer::Create("Main");
    auto general = mixer->AddGroup("General");
    // The chain is Music, General, master, and a sound sent to Music passes through the volumes of
    // all three.
    auto music = mixer->AddGroup("Music", general);
    mixer->ExposeVolume("Volume - Master", mixer->master());
    mixer->ExposeVolume("Volume - General", general);
    mixer->ExposeVolume("Volume - Music", music);
    struct Case {
        const char* what;
        float volume;
        bool mute;
        float masterDb, generalDb, musicDb;
        float gain;
    } cases[] = {
        {"unity", 1, false, 0, 0, 0, 1},
        {"volume", 0.5f, false, 0, 0, 0, 0.5f},
        {"muted", 1, true, 0, 0, 0, 0},
        {"group at -80 dB", 1, false, 0, 0, -80, 0},
        {"master at -80 dB", 1, false, -80, 0, 0, 0},
        {"below -80 dB", 1, false, 0, -120, 0, 0},
        {"product of the chain", 0.5f, false, 0, kMinus6dB, kMinus6dB, 0.125f},
        {"boost", 0.5f, false, 0, 0, -kMinus6dB, 1},
    };
    // Decibels become a factor of 10^(dB / 20), with -80 and below counting as silence. In the
    // chain case 0.5 x 0.5 x 0.5 = 0.125, for a peak of 0.03125; in the boost case +6.02 dB
    // doubles the volume of 0.5 back to 1.
    auto* source = Source("Jukebox", Flat(48000));
    source->SetOutputAudioMixerGroup(music);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        mixer->SetFloat("Volume - Master", c.masterDb);
        mixer->SetFloat("Volume - General", c.generalDb);
        mixer->SetFloat("Volume - Music", c.musicDb);
        // Restarts the one main voice, so a case does not add its sound to that of the case
        // before.
        source->Play();
        EXPECT_NEAR(Audio::Mix(480).peak, kLevel * c.gain, 1e-4);
        EXPECT_TRUE(source->isPlaying()) << "silent voices still play";
    }
}

TEST_F(AudioSourceTest, ExposedParametersSetReadAndClearToTheAuthoredVolume) {
    auto mixer = AudioMixer::Create("Main");
    auto sfx = mixer->AddGroup("SoundEffects");
    // This becomes the authored volume, the one that clearing the parameter brings back.
    sfx->SetVolumeDb(-10);
    mixer->ExposeVolume("Volume - SoundEffects", sfx);
    EXPECT_EQ(mixer->FindGroup("SoundEffects"), sfx);
    EXPECT_EQ(sfx->parent(), mixer->master().get());

    // Starts at a value that no check expects, so a read that wrote nothing would show.
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("Volume - SoundEffects", db));
    EXPECT_FLOAT_EQ(db, -10);
    // An out-of-range value is accepted and clamped, not refused.
    EXPECT_TRUE(mixer->SetFloat("Volume - SoundEffects", -200));
    mixer->GetFloat("Volume - SoundEffects", db);
    EXPECT_FLOAT_EQ(db, -80) << "clamped to silence";
    EXPECT_FLOAT_EQ(sfx->gain(), 0);
    EXPECT_TRUE(mixer->ClearFloat("Volume - SoundEffects"));
    mixer->GetFloat("Volume - SoundEffects", db);
    EXPECT_FLOAT_EQ(db, -10);

    EXPECT_FALSE(mixer->SetFloat("Volume - Nope", 0));
    EXPECT_FALSE(mixer->GetFloat("Volume - Nope", db));
    EXPECT_FALSE(mixer->ClearFloat("Volume - Nope"));
    // Three calls fail above, but just two of these messages are logged.
    EXPECT_EQ(app.log().Count("no exposed parameter \"Volume - Nope\""), 2u);
}

TEST_F(AudioSourceTest, PitchAndClipRateSetHowLongAClipPlays) {
    struct Case {
        int frequency;
        float pitch;
        int outputFrames;  // of a 4800-frame clip at 48000 Hz output
    } cases[] = {{48000, 1, 4800}, {48000, 2, 2400}, {48000, 0.5f, 9600},
                 {24000, 1, 9600}, {24000, 2, 4800}, {96000, 1, 2400}};
    // The frame counts in the table hold for this output rate alone.
    ASSERT_EQ(Audio::outputFrequency(), 48000);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz at pitch " << c.pitch);
        auto* source = Source("Voice", Flat(4800, c.frequency));
        source->SetPitch(c.pitch);
        source->Play();
        // Stops one frame short, so that the single frame mixed below pins the exact end. The
        // length is 4800 x 48000 / frequency / pitch: at 24000 Hz and pitch 2 that is 4800.
        Audio::Mix(c.outputFrames - 1);
        EXPECT_TRUE(source->isPlaying());
        // The time is the position in the clip, not the time since Play: at pitch 2, 2399 output
        // frames have covered 4798 / 48000 s.
        EXPECT_NEAR(source->time(), (c.outputFrames - 1) * c.pitch / 48000.0f, 1e-4);
        Audio::Mix(1);
        EXPECT_FALSE(source->isPlaying());
        // A voice that has ended no longer holds a position.
        EXPECT_EQ(source->time(), 0);
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsEveryVoiceOfTheSource) {
    auto clip = Flat(48000);
    auto* source = Source("Sfx", clip);
    source->PlayOneShot(clip);
    float one = Audio::Mix(480).peak;
    EXPECT_NEAR(one, kLevel, 1e-4);
    EXPECT_TRUE(source->isPlaying()) << "one-shots count as playing";

    source->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(Audio::activeVoiceCount(), 2);
    // Both clips are constant, so their levels simply add: 0.25 + 0.125 = 0.375.
    EXPECT_NEAR(Audio::Mix(480).peak, 1.5f * one, 1e-4) << "the second adds to the first";

    source->Play();
    source->Play();
    // Two one-shots and one main voice; the second Play did not add a fourth.
    EXPECT_EQ(Audio::activeVoiceCount(), 3) << "Play restarts its one main voice";
    EXPECT_EQ(source->time(), 0);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Audio::activeVoiceCount(), 0);
    EXPECT_EQ(Audio::Mix(480).peak, 0);
}

TEST_F(AudioSourceTest, SourceParametersApplyLiveToItsVoices) {
    auto clip = Flat(48000);
    auto* source = Source("Sfx", clip);
    source->PlayOneShot(clip);
    // Set after the one-shot began, and still heard in it.
    source->SetVolume(0.5f);
    EXPECT_NEAR(Audio::Mix(480).peak, 0.5f * kLevel, 1e-4);
    source->SetPitch(2);
    source->Play();
    Audio::Mix(4800);
    // 4800 output frames at pitch 2 cover 9600 clip frames, or 0.2 s. The time is that of the main
    // voice: the one-shot, 480 frames ahead, would read 0.21.
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
}

TEST_F(AudioSourceTest, AVoiceEndsWithItsSourceOrItsObject) {
    struct Case {
        const char* what;
        void (*end)(AudioSource*);
    } cases[] = {
        {"source disabled", [](AudioSource* s) { s->SetEnabled(false); }},
        {"parent deactivated",
         [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(false); }},
        {"object destroyed", [](AudioSource* s) { engine::Destroy(s->gameObject()); }},
        {"source destroyed", [](AudioSource* s) { engine::Destroy(s); }},
    };
    auto clip = Flat(48000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parent is there for the case that switches off an ancestor and leaves the source
        // itself alone.
        auto* parent = GameObject::Create("Parent");
        auto* source = Source("Child", clip, parent->transform());
        source->Play();
        source->PlayOneShot(clip);
        // One main voice and one one-shot, as both kinds have to end.
        ASSERT_EQ(Audio::activeVoiceCount(), 2);
        c.end(source);
        // Destruction takes effect during the step, which also mixes the frame whose level is read
        // below.
        app.Step();
        EXPECT_EQ(Audio::activeVoiceCount(), 0);
        EXPECT_EQ(Audio::lastLevel().peak, 0);
        // Takes the child along in the cases that left it alive, so the next case starts with no
        // voices.
        engine::Destroy(parent);
        app.Step();
    }
    auto* idle = Source("Idle", clip);
    idle->SetEnabled(false);
    idle->Play();
    idle->PlayOneShot(clip);
    EXPECT_EQ(Audio::activeVoiceCount(), 0) << "a disabled source plays nothing";
}

TEST_F(AudioSourceTest, VoicesAreReusedOnceEndedAndAFullTableDropsTheNewSound) {
    // As long as the one block mixed below, so that block ends every voice in the table.
    auto clip = Flat(480);
    auto* source = Source("Sfx", clip);
    for (int i = 0; i < engine::VoiceMixer::kMaxVoices; ++i) source->PlayOneShot(clip);
    Audio::Mix(480);
    // A second full round fits only if the ended voices gave back their places.
    for (int i = 0; i < engine::VoiceMixer::kMaxVoices; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(Audio::activeVoiceCount(), engine::VoiceMixer::kMaxVoices);
    EXPECT_FALSE(app.log().Contains("busy"));
    // The table is full, so both of these are dropped, with one warning between them.
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_EQ(Audio::activeVoiceCount(), engine::VoiceMixer::kMaxVoices);
    EXPECT_EQ(app.log().Count("all 64 voices are busy"), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    auto* source = Source("Music", Flat(48000));
    // Disabled first because the flag acts at the moment of enabling, and the source is created
    // enabled.
    source->SetEnabled(false);
    source->SetPlayOnAwake(true);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingMainVoiceWrapsWhileOneShotsEnd) {
    auto clip = Flat(4800);
    auto* source = Source("Loop", clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip);
    // 10800 frames are two whole loops and 1200 frames of the third, which puts the position at
    // 1200 / 48000 = 0.025 s. The one-shot ended after 4800 frames although its source loops.
    Audio::Mix(4800 * 2 + 1200);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Audio::activeVoiceCount(), 1);
    EXPECT_NEAR(source->time(), 0.025f, 1e-4);
    EXPECT_NEAR(Audio::Mix(480).peak, kLevel, 1e-4);
    // Takes effect on the running voice: it plays the 3120 frames left in this pass and then ends.
    source->SetLoop(false);
    Audio::Mix(4800);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayedVoicesAreRecorded) {
    auto mixer = AudioMixer::Create("Main");
    auto sfx = mixer->AddGroup("SoundEffects");
    auto* source = Source("Brush", Flat(4800, 48000, "audio/brush"));
    source->SetVolume(0.8f);
    source->SetPitch(1.5f);
    source->SetOutputAudioMixerGroup(sfx);
    source->Play();
    source->PlayOneShot(Flat(10, 48000, "audio/pop"), 0.5f);
    AudioSource::PlayClipAtPoint(Flat(10, 48000, "audio/jingle"), {0, 0, 0}, 0.3f);
    // Voices are recorded when they start, so no mixing is needed before the list is read.
    const auto& played = Audio::played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].source, "Brush");
    EXPECT_EQ(played[0].clip, "audio/brush");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
    EXPECT_EQ(played[0].group, "SoundEffects");
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_EQ(played[1].clip, "audio/pop");
    // The source volume times the one-shot's own scale: 0.8 x 0.5.
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    EXPECT_TRUE(played[1].oneShot);
    // PlayClipAtPoint is called without a source, so there is no name to record.
    EXPECT_EQ(played[2].source, "");
    EXPECT_FLOAT_EQ(played[2].volume, 0.3f);
    EXPECT_EQ(Audio::activeVoiceCount(), 3);
}

TEST_F(AudioSourceTest, AMissingClipWarnsOnceAndPlaysNothing) {
    auto missing = AudioClip::Load("audio/not-there");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(app.log().Contains("no asset named \"audio/not-there\""));
    auto* source = Source("Drill", missing);
    source->Play();
    source->Play();
    source->PlayOneShot(missing);
    AudioSource::PlayClipAtPoint(missing, {0, 0, 0});
    app.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Audio::activeVoiceCount(), 0);
    EXPECT_TRUE(Audio::played().empty());
    // Two calls to Play, one warning.
    EXPECT_EQ(app.log().Count("Drill: Play without a clip plays nothing"), 1u);
    EXPECT_EQ(app.log().Count("PlayClipAtPoint without a clip"), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceButThoseThatIgnoreIt) {
    auto* music = Source("Music", Flat(48000));
    auto* menu = Source("Menu", Flat(48000));
    menu->SetIgnoreListenerPause(true);
    music->Play();
    Audio::Mix(4800);
    Audio::SetPaused(true);
    // Started during the pause, which does not hold back a source that ignores it.
    menu->Play();
    EXPECT_NEAR(Audio::Mix(4800).peak, kLevel, 1e-4) << "only the menu sounds";
    // Still where the 4800 frames before the pause had left it.
    EXPECT_NEAR(music->time(), 0.1f, 1e-4);
    EXPECT_NEAR(menu->time(), 0.1f, 1e-4);
    EXPECT_TRUE(music->isPlaying());
    Audio::SetPaused(false);
    Audio::Mix(4800);
    // Goes on from 0.1 s without skipping the time spent paused.
    EXPECT_NEAR(music->time(), 0.2f, 1e-4);
    Audio::SetPaused(true);
    engine::Engine::Get().Reset();
    EXPECT_FALSE(Audio::paused()) << "a reset clears the pause";
}

TEST_F(AudioSourceTest, TheMixIsHeardOnlyThroughAnEnabledListener) {
    auto* source = Source("Sfx", Flat(48000));
    source->Play();
    ears->GetComponent<engine::AudioListener>()->SetEnabled(false);
    EXPECT_EQ(Audio::Mix(480).peak, 0);
    // The voice keeps playing unheard, so enabling the listener again brings the sound back
    // without a new Play.
    EXPECT_TRUE(source->isPlaying());
    ears->GetComponent<engine::AudioListener>()->SetEnabled(true);
    EXPECT_NEAR(Audio::Mix(480).peak, kLevel, 1e-4);
    EXPECT_FALSE(app.log().Contains("no AudioListener"));

    engine::Destroy(ears);
    // Lets the destruction take effect, so the two sounds below start with no listener at all.
    app.Step();
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_EQ(app.log().Count("no AudioListener in the scene"), 1u);
}

// Runs a short scripted scene and returns the level of every frame.
std::vector<float> RunScript() {
    // An app of its own for each run, so nothing carries over from the run before.
    testing_support::TestApp app;
    GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
    auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
    std::vector<float> tone(4410);
    // A fixed pattern between 0 and 0.3 that looks like noise but repeats exactly: sample 1 is 0.3
    // x 119 / 200 = 0.1785.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * float((i * 7919) % 200) / 200;
    // The 44100 Hz rate, and the pitch of 1.3 below, bring resampling into the comparison. The
    // loop keeps the 0.1 s clip sounding up to the last frame.
    a->SetClip(AudioClip::Create("tone", tone, 1, 44100));
    a->SetLoop(true);
    b->SetPitch(1.3f);
    std::vector<float> levels;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 2) a->Play();
        // Starts a one-shot in frames 0, 7, 14 and so on up to 35, so voices begin and overlap at
        // different positions.
        if (frame % 7 == 0) b->PlayOneShot(a->clip(), 0.7f);
        app.Step();
        levels.push_back(Audio::lastLevel().rms);
    }
    return levels;
}

TEST(AudioClock, HeadlessMixingIsDeterministicAndFollowsRealFrameTime) {
    auto first = RunScript();
    // Compares the levels of all 40 frames for exact equality.
    EXPECT_EQ(RunScript(), first);
    EXPECT_GT(first.back(), 0);

    testing_support::TestApp app;
    GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    auto* source = GameObject::Create("S")->AddComponent<AudioSource>();
    source->SetClip(Flat(24000));  // 0.5 s
    source->Play();
    // A frame of 1/60 s mixes 800 output frames, so 29 frames reach 23200 of 24000 and the next
    // one ends the clip.
    app.Step(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29 / 60.0f, 1e-4) << "a sound sounds from its first frame on";
    app.Step();
    EXPECT_FALSE(source->isPlaying()) << "30 frames of 1/60 s hold 24000 frames";
}

// A backend with a window, so the audio system looks for a device.
class WindowedBackend : public engine::Backend {
public:
    // A fixed frame time, whatever the real clock does, so that 30 steps are again 0.5 s.
    double BeginFrame(double) override { return 1.0 / 60; }
    bool headless() const override { return false; }
};

class AudioDeviceTest : public AudioSourceTest {
protected:
    // Empty when the variable was not set, which is a different state from being set to an empty
    // text.
    std::optional<std::string> savedDriver;
    void SetUp() override {
        // Copied into a string, because the pointer from getenv may not survive a later setenv.
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) savedDriver = d;
        engine::Engine::Get().SetBackend(std::make_unique<WindowedBackend>());
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        // The environment belongs to the whole process, so it is put back for the tests that
        // follow.
        if (savedDriver)
            setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioDeviceTest, NoDeviceAtAllRunsSilentWithOneWarning) {
    // Set before the first Play, since that call may already look for a device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto* source = Source("Sfx", Flat(24000));
    source->Play();
    source->PlayOneShot(source->clip());
    // 10 frames here and 20 below add up to the 0.5 s of the clip.
    app.Step(10);
    EXPECT_FALSE(Audio::deviceOpen());
    EXPECT_EQ(app.log().Count("no audio device"), 1u);
    EXPECT_TRUE(source->isPlaying());
    app.Step(20);
    EXPECT_FALSE(source->isPlaying()) << "the frame clock still runs the voices";
}

TEST_F(AudioDeviceTest, TheDeviceMixesOnItsOwnThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* source = Source("Sfx", Flat(2400));  // 50 ms
    source->Play();
    ASSERT_TRUE(Audio::deviceOpen());
    // The device may choose its own rate, so no particular value is expected.
    EXPECT_GT(Audio::outputFrequency(), 0);
    // Bounded wait for SDL's thread to play it out; no timing is measured.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop does not step the app, so only the device's thread can bring the voice to its end.
    while (source->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(source->isPlaying());
    app.Step();
    EXPECT_EQ(Audio::activeVoiceCount(), 0);
}

}  // namespace
