/*
 * Tests the audio manager and the components that play through it, on a rig built in memory
 * instead of a loaded scene. Each test calls Build, which wires the object while it is inactive,
 * activates it and steps one frame, and then reads the outcome from the sources, the mixer's
 * exposed volumes, the stored preferences or the engine's record of played clips. Preferences that
 * must be in force at start-up are written before Build. The play record is cleared after it, so
 * that it counts the test's own sounds alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "framework/audio/AnimatorSound.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MuteAudioSource.h"
#include "framework/audio/OnClickSound.h"
#include "framework/audio/SoundEffects.h"
#include "framework/audio/ToggleAudioChannelButton.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

std::shared_ptr<AudioClip> Tone(const std::string& name) {
    // 4410 samples at 44100 per second on one channel make 0.1 s of sound, so a clip is still
    // running when a test asks isPlaying straight after starting it.
    return AudioClip::Create(name, std::vector<float>(4410, 0.5f), 1, 44100);
}

// An audio manager set up as the loader scene sets it up: three channels, two music sources,
// one plain and three pitched effect sources, and a small library.
class AudioManagerTest : public ::testing::Test {
protected:
    // Declared first, so the app is up before a test creates its first object. The pointers after
    // it are null or empty until Build fills them, and they own nothing.
    testing_support::TestApp app;
    AudioManager* manager = nullptr;
    std::vector<AudioSource*> pitched;
    std::vector<AudioSource*> music;
    AudioSource* sfx = nullptr;

    void Build() {
        auto* go = GameObject::Create("AudioManager");
        // Inactive while the fields are filled in, so that the components wake with their data in
        // place. The library takes its names at that moment and would otherwise take them from an
        // empty list.
        go->SetActive(false);
        auto mixer = engine::AudioMixer::Create("Main");
        std::vector<std::shared_ptr<engine::AudioMixerGroup>> groups;
        for (const char* name : {"General", "SoundEffects", "Music"}) {
            // The first group has no parent and the later two hang under it, so lowering General
            // lowers them as well. The order fixes the indexes used below: 0 General, 1
            // SoundEffects, 2 Music.
            groups.push_back(mixer->AddGroup(name, groups.empty() ? nullptr : groups[0]));
            // The exposed names, such as "Volume - Music", are the ones Db reads back.
            mixer->ExposeVolume(std::string("Volume - ") + name, groups.back());
        }
        auto source = [&](const std::string& name, int group) {
            // Every source sits on a child object of its own, named after it; the play record
            // identifies sources by these names.
            auto* s = GameObject::Create(name, go->transform())->AddComponent<AudioSource>();
            s->SetOutputAudioMixerGroup(groups[group]);
            return s;
        };
        for (int i = 0; i < 2; ++i) music.push_back(source("music" + std::to_string(i), 2));
        sfx = source("sfx", 1);
        for (int i = 0; i < 3; ++i) pitched.push_back(source("pitched" + std::to_string(i), 1));
        auto* library = go->AddComponent<AudioLibrary>();
        // An entry is a name, a clip and its settings: volume first, then the pitch range.
        // "wobbly" has volume 0.5 and a pitch from 0.9 to 1.1, "plain" keeps the defaults, and
        // "silent" is listed but has no clip.
        library->_audioAssets = {{"plain", Tone("plain"), {}},
                                 {"wobbly", Tone("wobbly"), {0.5f, {0.9f, 1.1f}}},
                                 {"silent", nullptr, {}}};
        manager = go->AddComponent<AudioManager>();
        manager->mixer = mixer;
        // Same order as the groups, so channels[1] is the effects group that the manual sound test
        // expects.
        manager->channels = groups;
        manager->_audioLibrary = library;
        for (auto* m : music) manager->_musicJukes.push_back(m);
        manager->_sfxJuke = sfx;
        for (auto* p : pitched) manager->_sfxPitchedJukes.push_back(p);
        go->SetActive(true);
        // One frame after activation, so that start-up work is finished before a test looks at the
        // result.
        app.Step();
    }
    float Db(const char* parameter) {
        // 99 is neither of the two levels the tests expect, 0 and -80, so a value that was not
        // filled in fails the comparison.
        float v = 99;
        manager->mixer->GetFloat(parameter, v);
        return v;
    }
};

TEST_F(AudioManagerTest, StoredSwitchesApplyAtStart) {
    // Written before Build because the manager applies the stored switches as it starts; 0 is off.
    engine::Prefs::SetInt("SFX", 0);
    int sfxEvents = 0;
    Build();
    EXPECT_FALSE(manager->sfxEnabled());
    EXPECT_TRUE(sfx->mute());
    // Off shows in two places, the source's mute flag and its group at -80 dB. General stays at 0,
    // so the other channels are still heard.
    EXPECT_EQ(Db("Volume - SoundEffects"), -80);
    EXPECT_EQ(Db("Volume - General"), 0);
    // Added after Build, so that nothing raised during start-up is counted. The channel is already
    // off, which makes the call below a change to the same value.
    manager->OnSetSFX.Add([&](bool) { ++sfxEvents; });
    manager->SetSFX(false, true);
    EXPECT_EQ(sfxEvents, 0) << "no change, no event";
    EXPECT_TRUE(AudioManager::IsMusicEnabled()) << "absent switches are on";
}

TEST_F(AudioManagerTest, TogglesPersistAndFocusDoesNot) {
    Build();
    // Toggling returns the new state. Two flips bring the switch back to on, and the stored value
    // must then be an explicit 1; the default of -1 would show a missing key.
    EXPECT_FALSE(manager->ToggleMusic());
    EXPECT_TRUE(manager->ToggleMusic());
    EXPECT_EQ(engine::Prefs::GetInt("Music", -1), 1);
    // Starts as true, so that only an event carrying false can make the check below pass.
    bool lastAudio = true;
    manager->OnSetAudio.Add([&](bool v) { lastAudio = v; });
    // Losing focus silences the General group, the parent of the other two, and raises the same
    // event as the switch does.
    engine::Engine::Get().SendApplicationFocus(false);
    EXPECT_FALSE(lastAudio);
    EXPECT_EQ(Db("Volume - General"), -80);
    EXPECT_EQ(engine::Prefs::GetInt("Audio", -1), 1) << "focus does not touch the stored switch";
}

TEST_F(AudioManagerTest, MusicRotatesThroughTheSources) {
    Build();
    // With two sources the tracks take indexes 0, 1 and 0 again: "c" wraps around to the source
    // that "a" used.
    manager->PlayMusic(Tone("a"), 0.3f);
    EXPECT_EQ(manager->activeMusicJuke(), music[0]);
    EXPECT_FLOAT_EQ(music[0]->volume(), 0.3f);
    manager->PlayMusic(Tone("b"), 1);
    EXPECT_EQ(manager->activeMusicJuke(), music[1]);
    // The outgoing source is both stopped and disabled, so it has to be enabled again when its
    // turn comes back.
    EXPECT_FALSE(music[0]->enabled());
    EXPECT_FALSE(music[0]->isPlaying());
    manager->PlayMusic(Tone("c"), 1);
    EXPECT_EQ(manager->activeMusicJuke(), music[0]);
    manager->StopMusic();
    // The second call finds no active music and must do no harm.
    manager->StopMusic();
    EXPECT_EQ(manager->activeMusicJuke(), nullptr);
}

TEST_F(AudioManagerTest, EffectsUseThePlainOrThePitchedSourcesInRotation) {
    Build();
    engine::Audio::ClearPlayed();
    manager->PlaySound("plain");
    // Four plays over three sources prove the wrap: the fourth goes back to pitched0.
    for (int i = 0; i < 4; ++i) manager->PlaySound("wobbly", {.volume = 2});
    const auto& played = engine::Audio::played();
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].source, "sfx");
    const char* expected[] = {"pitched0", "pitched1", "pitched2", "pitched0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(played[i + 1].source, expected[i]);
        EXPECT_FLOAT_EQ(played[i + 1].volume, 1.0f) << "asset volume 0.5 x scale 2";
        // The pitch may fall anywhere in the asset's range, so the test checks the bounds instead
        // of one value.
        EXPECT_GE(played[i + 1].pitch, 0.9f);
        EXPECT_LE(played[i + 1].pitch, 1.1f);
    }
}

// A call names what it sets: a pitch given replaces the sound's own, a volume scales a named
// sound's and is a clip's own.
TEST_F(AudioManagerTest, SettingsNameThePitchAndTheVolume) {
    Build();
    engine::Audio::ClearPlayed();
    // 1.5 lies outside the asset's range of 0.9 to 1.1, so a pitch that was clamped to that range
    // would be noticed.
    manager->PlaySound("wobbly", {.pitch = 1.5f, .volume = 2});
    // A bare clip has no library entry to scale: the volume given is used as it is, and a setting
    // left out counts as 1.
    manager->PlaySound(Tone("t"), {.volume = 0.25f});
    manager->PlaySound(Tone("u"), {.pitch = 0.5f});
    const auto& played = engine::Audio::played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f) << "asset volume 0.5 x scale 2";
    EXPECT_FLOAT_EQ(played[1].pitch, 1);
    EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(played[2].pitch, 0.5f);
    EXPECT_FLOAT_EQ(played[2].volume, 1);
}

TEST_F(AudioManagerTest, LookupMissesWarnAndPlayNothing) {
    Build();
    engine::Audio::ClearPlayed();
    // Two different misses, each with its own warning: a name that is not in the library, and an
    // entry whose clip is null.
    manager->PlaySound("nothing");
    manager->PlaySound("silent");
    EXPECT_TRUE(app.log().Contains("Audio asset \"nothing\" doesn't exist."));
    EXPECT_TRUE(app.log().Contains("Audio asset \"silent\" clip is null."));
    EXPECT_TRUE(engine::Audio::played().empty());
}

TEST_F(AudioManagerTest, LibrariesFindTheirEntriesAfterTheListsGrow) {
    Build();
    AudioLibrary* library = manager->_audioLibrary.get();
    auto* go = GameObject::Create("effects");
    // Inactive until the list is set, for the same reason as in Build: the names are taken on
    // waking.
    go->SetActive(false);
    auto* effects = go->AddComponent<SoundEffects>();
    effects->_soundEffects = {{"pop", Tone("pop"), {}}};
    go->SetActive(true);
    for (int i = 0; i < 64; ++i) {  // moves every entry to new storage
        library->_audioAssets.push_back({"late" + std::to_string(i), Tone("late"), {}});
        effects->_soundEffects.push_back({"late" + std::to_string(i), Tone("late"), {}});
    }
    // Compared with the address of the entry in its present storage. A lookup that had kept
    // pointers from before the growth would return the old address.
    EXPECT_EQ(library->Get("plain"), &library->_audioAssets[0]);
    EXPECT_EQ(effects->Get("pop"), &effects->_soundEffects[0]);
    EXPECT_EQ(library->Get("late0"), nullptr) << "the names are the ones listed at creation";
    engine::Audio::ClearPlayed();
    // The manager's own path must find the moved entry too; 0.5 is the volume set on that entry.
    manager->PlaySound("wobbly");
    ASSERT_EQ(engine::Audio::played().size(), 1u);
    EXPECT_FLOAT_EQ(engine::Audio::played()[0].volume, 0.5f);
}

TEST_F(AudioManagerTest, MuteAudioSourceFollowsItsChannel) {
    engine::Prefs::SetInt("Music", 0);
    Build();
    auto* go = GameObject::Create("jukebox");
    auto* source = go->AddComponent<AudioSource>();
    // The channel has to be set before the step below, after which the source is expected to
    // follow it.
    go->AddComponent<MuteAudioSource>()->_channelType = AudioChannelType::music;
    app.Step();
    EXPECT_TRUE(source->mute());
    // The change must reach the source at once: no frame is stepped before the check.
    manager->SetMusic(true, false);
    EXPECT_FALSE(source->mute());
}

TEST_F(AudioManagerTest, ToggleButtonFlipsItsChannelAndShowsTheState) {
    Build();
    auto* go = GameObject::Create("toggle");
    // Inactive until the button and the channel are assigned, so that the component finds both
    // when it wakes.
    go->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    auto* toggle = go->AddComponent<ToggleAudioChannelButton>();
    toggle->_button = button;
    toggle->_channelType = AudioChannelType::SFX;
    // Keeps the order of the callbacks: "on" comes from showing the initial state at start, "off"
    // from the click.
    std::vector<std::string> shown;
    toggle->toggleON.Add([&] { shown.push_back("on"); });
    toggle->toggleOFF.Add([&] { shown.push_back("off"); });
    go->SetActive(true);
    app.Step();
    button->onClick.Invoke();
    EXPECT_EQ(shown, (std::vector<std::string>{"on", "off"}));
    EXPECT_FALSE(manager->sfxEnabled());
    EXPECT_EQ(engine::Prefs::GetInt("SFX", -1), 0);
}

// Buttons and animation events play through the manager, each click again.
TEST_F(AudioManagerTest, ClickAndAnimationComponentsPlayThroughTheManager) {
    Build();
    auto* named = GameObject::Create("named")->AddComponent<engine::Button>();
    named->gameObject()->AddComponent<OnClickSound>()->audioName = "plain";
    auto* clipped = GameObject::Create("clipped")->AddComponent<engine::Button>();
    clipped->gameObject()->AddComponent<OnClickAudioClip>()->clip = Tone("ding");
    auto* animated = GameObject::Create("animated")->AddComponent<AnimatorSound>();
    // Cleared once the objects exist, so the record holds just the four plays below, in the order
    // they are triggered.
    engine::Audio::ClearPlayed();
    named->Press();
    clipped->Press();
    animated->PlaySound("wobbly");
    named->Press();

    struct Expected {
        const char* source;
        const char* clip;
        float volume;
    } expected[] = {
        {"sfx", "plain", 1},           // a library sound on the plain source, scale 1
        {"pitched0", "ding", 1},       // a clip on the pitched pool, pitch 1, volume 1
        {"pitched1", "wobbly", 0.5f},  // the asset's own volume, scale 1
        {"sfx", "plain", 1},
    };
    const auto& played = engine::Audio::played();
    // An assertion, not an expectation: the loop indexes the table by the record's size and would
    // run past its end on a longer record.
    ASSERT_EQ(played.size(), std::size(expected));
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].source, expected[i].source) << i;
        EXPECT_EQ(played[i].clip, expected[i].clip) << i;
        EXPECT_FLOAT_EQ(played[i].volume, expected[i].volume) << i;
    }
    // The clip has no pitch range of its own, so although it plays on a pitched source its pitch
    // is exactly 1.
    EXPECT_FLOAT_EQ(played[1].pitch, 1);
}

TEST_F(AudioManagerTest, StopAllSoundsStopsOnlyThePitchedPool) {
    Build();
    manager->PlayMusic(Tone("song"), 1);
    manager->PlaySound("plain");
    manager->PlaySound("wobbly");
    manager->PlaySound("wobbly");
    // Checked before the stop; otherwise sources that had not started at all would pass the checks
    // after it.
    ASSERT_TRUE(pitched[0]->isPlaying());
    ASSERT_TRUE(pitched[1]->isPlaying());
    manager->StopAllSounds();
    for (auto* source : pitched) EXPECT_FALSE(source->isPlaying()) << source->gameObject()->name();
    EXPECT_TRUE(sfx->isPlaying()) << "not the plain effects source";
    EXPECT_TRUE(music[0]->isPlaying()) << "not the music";
}

TEST_F(AudioManagerTest, AManualSoundIsTheCallersUntilDeleted) {
    Build();
    // The second argument asks for a looping source. It is added to the manager's own object, not
    // to a child like the sources from Build.
    AudioSource* source = manager->PlayManualSound(Tone("motor"), true);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), manager->gameObject());
    EXPECT_EQ(source->clip()->name(), "motor");
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->isPlaying()) << "the caller starts it";
    EXPECT_EQ(source->outputAudioMixerGroup(), manager->channels[1])
        << "the effects switch silences it";
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    // The reference turns false once the source is destroyed, while the raw pointer would dangle.
    // The destruction is looked for after a step, not straight after the call.
    engine::Ref<AudioSource> held = source;
    manager->DeleteManualAudioSource(source);
    app.Step();
    EXPECT_FALSE(held);
    // Deleting must remove that one component and leave the object, with the library and the
    // manager on it, alone.
    EXPECT_NE(manager->gameObject()->GetComponent<AudioLibrary>(), nullptr) << "only that source";
}

TEST_F(AudioManagerTest, MusicOneShotPlaysOnceOnlyWhileMusicIsOn) {
    Build();
    engine::Audio::ClearPlayed();
    manager->PlayMusicOneShot(Tone("fanfare"), 0.4f);
    ASSERT_EQ(engine::Audio::played().size(), 1u);
    // Read only before the next play, since another entry could move the record's storage.
    const auto& record = engine::Audio::played().front();
    EXPECT_EQ(record.clip, "fanfare");
    EXPECT_EQ(record.source, "") << "the fire-and-forget player, not a music source";
    EXPECT_TRUE(record.oneShot);
    EXPECT_FLOAT_EQ(record.volume, 0.4f);
    EXPECT_EQ(manager->activeMusicJuke(), nullptr) << "the music rotation is not touched";

    // With music off the second call must add nothing, so the record still holds the single entry
    // from before.
    manager->SetMusic(false, false);
    manager->PlayMusicOneShot(Tone("fanfare"), 0.4f);
    EXPECT_EQ(engine::Audio::played().size(), 1u);
}

}  // namespace
