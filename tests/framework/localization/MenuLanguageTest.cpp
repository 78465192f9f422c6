// The app's own table, menu and voice: first start in the device's language, the settings
// panel's language row, the loading scene's progress text and the menu greeting.
#include "LocalizationFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/localization/LocalizedAudios.h"
#include "framework/scenes/SceneLoader.h"
#include "support/PointerDriver.h"

using namespace localization_test;
using engine::GameObject;
using Quillomar::Localization;

namespace {

class MenuLanguage : public LocalizationTest {
protected:
    testing_support::PointerDriver pointer;

    std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    // A fatal assertion leaves only this helper, not the calling test, so after a failed start the
    // test goes on and reports further failures.
    void ReachMenu() {
        app.Load("Splash");
        ASSERT_TRUE(app.StepUntil([&] { return Active() == "CharacterSelection"; }, 10));
        app.Step(2);
    }
    // The check is not fatal because GoogleTest allows fatal assertions only in functions that
    // return void. A missing object is recorded as a failure and comes back as null.
    GameObject* Find(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    std::string TextOf(const std::string& name) {
        GameObject* go = Find(name);
        return go ? go->GetComponent<engine::Text>()->text() : "";
    }
    void Tap(const std::string& name) {
        app.Step();
        pointer.TapScreen(engine::RectTransform::Of(Find(name))->ScreenRect().center());
    }
    float MusicDb() {
        // No test expects 99, so if the mixer does not write the value, the comparison fails
        // instead of passing by chance.
        float db = 99;
        Quillomar::AudioManager::Instance()->mixer->GetFloat("Volume - Music", db);
        return db;
    }
};

TEST_F(MenuLanguage, StartsInTheDeviceLanguageAndTheSettingsRowSwitchesAndStoresIt) {
    // Set before the Splash scene loads, since the language is chosen during that start.
    SetDeviceLanguage("Russian");
    ReachMenu();
    ASSERT_NE(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::Instance()->language(), Russian);
    Tap("Settings");
    app.Step();
    EXPECT_EQ(TextOf("Title"), "Настройки");
    EXPECT_EQ(TextOf("SoundCaption"), "Звук");
    EXPECT_EQ(TextOf("MusicCaption"), "Музыка");
    EXPECT_EQ(TextOf("Russian"), "Русский") << "each panel shows its language's own name";
    EXPECT_EQ(TextOf("Spanish"), "Español");
    // The device's language is used but not saved, so only a choice made by the player creates the
    // key.
    EXPECT_FALSE(engine::Prefs::HasKey("Language"));

    auto screenHeight = float(engine::Screen::height());
    // Each arrow must cover at least 15% of the screen's height: on a screen 1000 pixels high that
    // is 150 pixels.
    for (const char* arrow : {"LanguagePrevious", "LanguageNext"})
        EXPECT_GE(engine::RectTransform::Of(Find(arrow))->ScreenRect().height, 0.15f * screenHeight)
            << arrow << " is large enough to tap";

    Tap("LanguagePrevious");  // Russian -> German
    // The row has to scroll to its new page before the language changes, so the test polls for up
    // to three seconds instead of checking right after the tap.
    ASSERT_TRUE(app.StepUntil(
        [] { return Localization::Instance()->language() == SystemLanguage::German; }, 3));
    EXPECT_EQ(TextOf("Title"), "Einstellungen");
    EXPECT_EQ(TextOf("MusicCaption"), "Musik");
    // 15 is the enum number of German.
    EXPECT_EQ(engine::Prefs::GetInt("Language", -1), 15);

    // Loading the scene anew replaces its objects, so the German text below must come from the
    // language kept outside the scene.
    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(3);
    pointer.PressKey(engine::Key::Escape);  // the exit question
    app.Step();
    EXPECT_EQ(TextOf("Question"), "Willst du das Spiel verlassen?")
        << "the choice outlives the scene";
    // The log covers the whole test, so this catches a missing code or text in any label refreshed
    // on the way, not only in those read above.
    EXPECT_FALSE(app.log().Contains("NOT FOUND"));
    EXPECT_FALSE(app.log().Contains("not valid SystemLanguage"));
}

TEST_F(MenuLanguage, LoadingSceneShowsTheProgressInTheCurrentLanguage) {
    SetDeviceLanguage("French");
    ReachMenu();
    Quillomar::SceneLoader::Instance()->LoadScene("Empty");
    std::string shown;
    // The percent label exists only while the loading scene is up. The condition therefore copies
    // its text on each poll, before it looks at the active scene, and the last text seen remains
    // after the label is gone.
    ASSERT_TRUE(app.StepUntil(
        [&] {
            GameObject* percent = GameObject::Find("Percent");
            if (percent) shown = percent->GetComponent<engine::Text>()->text();
            return Active() == "Empty";
        },
        5));
    // French puts a no-break space between number and percent sign. Finding it shows that the
    // format came from the French column.
    EXPECT_NE(shown.find("\u00a0%"), std::string::npos) << shown;
}

TEST_F(MenuLanguage, GreetingPlaysOnTheMenuWithTheMusicTurnedDown) {
    SetDeviceLanguage("Spanish");
    ReachMenu();
    auto* voices = Quillomar::LocalizedAudios::Instance();
    ASSERT_NE(voices, nullptr);
    ASSERT_TRUE(app.StepUntil([&] { return voices->IsPlaying(); }, 2));
    EXPECT_EQ(engine::Audio::played().back().clip, "audio/LocalizedAudios/Spanish/menu/greeting");
    // Its own group below the effects channel: the effects switch silences it too.
    EXPECT_EQ(engine::Audio::played().back().group, Quillomar::LocalizedAudios::kVoiceGroup);
    // The music is lowered by 8 dB while a voice plays and is back at 0 dB afterwards.
    EXPECT_FLOAT_EQ(MusicDb(), -8);
    ASSERT_TRUE(app.StepUntil([&] { return !voices->IsPlaying(); }, 6));
    // One more frame, because the volume is restored only after the clip is seen to have ended.
    app.Step();
    EXPECT_FLOAT_EQ(MusicDb(), 0) << "restored after the prompt";

    ASSERT_TRUE(voices->Play("stage/well_done"));
    EXPECT_FLOAT_EQ(MusicDb(), -8);
    // The music is switched off while it is lowered. Putting back the level from before the prompt
    // would turn it on again, so -80 dB has to remain.
    Quillomar::AudioManager::Instance()->SetMusic(false, true);
    ASSERT_TRUE(app.StepUntil([&] { return !voices->IsPlaying(); }, 6));
    app.Step();
    EXPECT_FLOAT_EQ(MusicDb(), -80) << "a switch flipped during the prompt stays as set";
}

}  // namespace
