// Texts, images, the loading screen's format, the language selector and voice clips follow the
// current language.
#include "LocalizationFixture.h"
#include "engine/audio/Audio.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/ExtendedSetText.h"
#include "framework/localization/LanguageSelector.h"
#include "framework/localization/LocalizedAudios.h"
#include "framework/localization/LocalizedImage.h"
#include "framework/localization/SetText.h"
#include "framework/scenes/LoadingScreen.h"

using namespace localization_test;
using engine::GameObject;
using engine::Text;

namespace {

// The doubled backslash puts a backslash and the letter n into the table, not a line break, which
// would cut the row in two. The components turn the pair into a real break when they show the
// text. The {0:0} placeholder has to come through the lookup unchanged, since it is a format to be
// filled in later.
const std::string kTable =
    "Code,English,Spanish\n"
    "play,Play,Jugar\n"
    "two_lines,Line one\\nLine two,Una\\nDos\n"
    "progress,{0:0}%,{0:0} por ciento\n";

class LocalizedComponents : public LocalizationTest {
protected:
    // The Text is added before the component that writes to it. The code is assigned after
    // AddComponent on an active object, which is early enough because the first refresh comes with
    // the test's next app.Step().
    template <typename T = Quillomar::SetText>
    T* Label(const std::string& code, const std::string& scene = "scene text") {
        auto* go = GameObject::Create("Label " + code);
        go->AddComponent<Text>()->SetText(scene);
        auto* set = go->AddComponent<T>();
        set->textCode = code;
        return set;
    }
    static std::string Shown(Quillomar::SetText* set) { return set->GetComponent<Text>()->text(); }
};

TEST_F(LocalizedComponents, EveryComponentRefreshesAtStartAndOnEachChange) {
    auto* l = Make({English, Spanish}, kTable);
    auto* play = Label("play");
    auto* lines = Label("two_lines");
    // An empty code means there is nothing to look up, so the label has to keep the text it
    // already had.
    auto* keep = Label("", "as the scene set it");
    auto* wrapped = Label<Quillomar::ExtendedSetText>("play");
    wrapped->_prefixText = "(";
    wrapped->_suffixText = ")\\n";
    auto* missing = Label("absent");

    // The vector is a temporary that lives until the end of this statement, so the pixel pointer
    // is valid only during the call.
    auto red = engine::Sprite::FromPixels(1, 1, std::vector<uint32_t>{0xff0000ff}.data());
    auto blue = engine::Sprite::FromPixels(1, 1, std::vector<uint32_t>{0x0000ffff}.data());
    auto* flag = GameObject::Create("Flag");
    auto* image = flag->AddComponent<engine::Image>();
    auto* localized = flag->AddComponent<Quillomar::LocalizedImage>();
    localized->image = image;
    // Spanish stands first here but second in the language list, so a match by position instead of
    // by language would show the wrong sprite.
    localized->localizations = {{Spanish, blue}, {English, red}};

    auto* screenObject = GameObject::Create("Screen");
    // The screen is activated only after its key is set, so that its first lookup already uses
    // "progress".
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<Quillomar::LoadingScreen>();
    screen->progressTextFormatKey = "progress";
    screenObject->SetActive(true);
    app.Step();

    EXPECT_EQ(Shown(play), "Play");
    EXPECT_EQ(Shown(lines), "Line one\nLine two");
    EXPECT_EQ(Shown(keep), "as the scene set it");
    EXPECT_EQ(Shown(wrapped), "(Play)\n") << "the suffix's line break is replaced too";
    EXPECT_EQ(Shown(missing), "'absent' NOT FOUND");
    EXPECT_EQ(image->sprite(), red);
    EXPECT_EQ(screen->progressTextFormat, "{0:0}%");

    // No frame is stepped between the change and the checks: the refresh has to happen inside
    // SetLanguage, through its change event.
    l->SetLanguage(Spanish);
    EXPECT_EQ(Shown(play), "Jugar");
    EXPECT_EQ(Shown(lines), "Una\nDos");
    EXPECT_EQ(Shown(wrapped), "(Jugar)\n");
    EXPECT_EQ(image->sprite(), blue);
    EXPECT_EQ(screen->progressTextFormat, "{0:0} por ciento");

    // French is neither listed nor in the table, yet it can still be set. Texts then show the
    // failure message, while the image keeps its last sprite.
    l->SetLanguage(French);
    EXPECT_EQ(Shown(play), "'play' not valid SystemLanguage");
    EXPECT_EQ(image->sprite(), blue) << "no entry for the language: the sprite stays";

    // A new code is shown at once, without a frame or a language change.
    play->SetTextCode("two_lines");
    EXPECT_EQ(play->GetTextCode(), "two_lines");
    EXPECT_EQ(Shown(play), "'two_lines' not valid SystemLanguage");

    // The destroyed label must be out of the change event before the next SetLanguage, or that
    // call would reach an object that is gone. The step lets the destruction finish.
    engine::Destroy(lines->gameObject());
    screenObject->SetActive(false);
    app.Step();
    l->SetLanguage(English);
    EXPECT_EQ(Shown(play), "Line one\nLine two");
    // The format still holds the message from the French step. A screen that was still listening
    // would have gone back to "{0:0}%".
    EXPECT_EQ(screen->progressTextFormat, "'progress' not valid SystemLanguage")
        << "a closed screen stops listening";
}

TEST_F(LocalizedComponents, SelectorStartsOnTheCurrentLanguageAndSwitchesOnCentring) {
    auto* l = Make({English, Spanish}, kTable);
    // Set before the selector exists, so that the selector has to find its starting page from the
    // current language and not from a change event.
    l->SetLanguage(Spanish);
    auto* list = GameObject::Create("List");
    list->SetActive(false);
    auto* content = GameObject::Create("Content", list->transform());
    // The order of the children gives the page numbers: English is 0 and Spanish is 1.
    for (const char* name : {"English", "Spanish"})
        engine::RectTransform::Of(GameObject::Create(name, content->transform()));
    auto* scroll = list->AddComponent<engine::ScrollSnap>();
    scroll->content = engine::RectTransform::Of(content);
    scroll->pageWidth = 100;
    list->AddComponent<Quillomar::LanguageSelector>()->scroll = scroll;
    list->SetActive(true);
    app.Step();
    EXPECT_EQ(scroll->CurrentPage(), 1);

    scroll->GoToScreen(0);
    // The scroll takes several frames to reach the page, so the language is checked only once it
    // has come to rest.
    ASSERT_TRUE(app.StepUntil([&] { return scroll->isSettled(); }, 3));
    EXPECT_EQ(l->language(), English);
    EXPECT_EQ(engine::Prefs::GetInt("Language", -1), 10);
}

// Voice clips come from a folder of the test's own, in which one clip exists only in English.
class VoiceClips : public LocalizationTest {
protected:
    // The base class and its app are constructed before this member, so dataDir() can already be
    // used here.
    std::filesystem::path root = app.dataDir() / "assets";

    // The source paths are worked out before SetRoot, because Root() would afterwards name the new
    // folder. The directories come before the copies, since copy_file does not create missing
    // parents. "english.ogg" deliberately gets no Spanish counterpart.
    void SetUp() override {
        auto english = engine::Resources::Root() / "audio/LocalizedAudios/English/stage";
        auto spanish = engine::Resources::Root() / "audio/LocalizedAudios/Spanish/stage";
        std::filesystem::create_directories(root / "Voices/English");
        std::filesystem::create_directories(root / "Voices/Spanish");
        std::filesystem::copy_file(english / "fill.ogg", root / "Voices/English/both.ogg");
        std::filesystem::copy_file(spanish / "fill.ogg", root / "Voices/Spanish/both.ogg");
        std::filesystem::copy_file(english / "drill.ogg", root / "Voices/English/english.ogg");
        engine::Resources::SetRoot(root);
    }
    // The root is shared by the whole process, so it has to be put back or later tests would look
    // for their assets in this test's folder.
    void TearDown() override { engine::Resources::SetRoot(DENTIST_ASSETS_DIR); }

    // Keys and paths are parallel lists matched by position, so both need the same length and
    // order: "only_english" belongs to the path "english". No clip exists for "gone" in either
    // language.
    Quillomar::LocalizedAudios* MakeVoices() {
        auto* go = GameObject::Create("Voices");
        go->SetActive(false);
        auto* audios = go->AddComponent<Quillomar::LocalizedAudios>();
        audios->_localizedAudiosDirectoryName = "Voices";
        audios->_keysList = {"both", "only_english", "gone"};
        audios->_pathsList = {"both", "english", "gone"};
        go->SetActive(true);
        app.Step();
        return audios;
    }
};

TEST_F(VoiceClips, MissingClipFallsBackToEnglishWithAWarningNamingBoth) {
    auto* l = Make({English, Spanish});
    auto* audios = MakeVoices();
    ASSERT_NE(audios->Get("both"), nullptr);
    EXPECT_EQ(audios->Get("both")->name(), "Voices/English/both");
    EXPECT_EQ(audios->Get("only_english")->name(), "Voices/English/english");
    // With no clip in English either there is nothing to fall back to, so the result is null and
    // the log names the key.
    EXPECT_EQ(audios->Get("gone"), nullptr);
    EXPECT_TRUE(
        app.log().Contains("AudioClip with key \"gone\" was deleted. Please use 'Load "
                           "Audio Paths' Editor Button."));

    // Cleared so that the messages checked below can only come from the change to Spanish and the
    // calls after it.
    app.log().Clear();
    l->SetLanguage(Spanish);
    EXPECT_EQ(audios->Get("both")->name(), "Voices/Spanish/both") << "reloaded on the change";
    EXPECT_EQ(audios->Get("only_english")->name(), "Voices/English/english");
    EXPECT_TRUE(
        app.log().Contains("AudioClip with key \"only_english\" and path \"english\" does "
                           "not exist in Spanish. Getting AudioClip in English."));
    // This key is not in the list at all, which gives a different message from a listed key whose
    // clip is missing.
    EXPECT_EQ(audios->Get("unlisted"), nullptr);
    EXPECT_TRUE(app.log().Contains("Localized Audio with key \"unlisted\" not found."));
    EXPECT_FALSE(audios->Play("unlisted"));

    ASSERT_TRUE(audios->Play("both"));
    // Fatal on purpose: calling back() on an empty list is undefined.
    ASSERT_FALSE(engine::Audio::played().empty());
    EXPECT_EQ(engine::Audio::played().back().clip, "Voices/Spanish/both");
    EXPECT_TRUE(audios->IsPlaying());
    EXPECT_TRUE(app.StepUntil([&] { return !audios->IsPlaying(); }, 5)) << "the prompt ends";
}

}  // namespace
