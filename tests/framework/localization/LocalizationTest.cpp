// The current language, its storage, first start and text lookups through fallbacks.
#include "LocalizationFixture.h"
#include "engine/io/Prefs.h"

using namespace localization_test;
using Quillomar::FallbackLanguage;
using Quillomar::Localization;

namespace {

// The last row holds a code and no texts, so "only_code" exists without a text in either language.
// That separates the two failure messages: a known code without a usable text gives "not valid
// SystemLanguage", and an unknown code gives "NOT FOUND".
const std::string kTable = "Code,English,Spanish\nhello,Hello,Hola\nonly_code\n";

TEST_F(LocalizationTest, LooksUpThroughTheFallbackChainAndStopsAtALoop) {
    // The table has columns for English and Spanish only, so the other languages can be served
    // only through these pairs. French needs one step and Russian three. Ukrainian and Belarusian
    // point at each other and never reach a column, so a lookup that did not notice the repeat
    // would run forever.
    auto* l = Make({English, Spanish}, kTable,
                   {{Catalan, Basque},
                    {Basque, Spanish},
                    {French, English},
                    {Russian, Catalan},
                    {SystemLanguage::Ukrainian, SystemLanguage::Belarusian},
                    {SystemLanguage::Belarusian, SystemLanguage::Ukrainian}});
    EXPECT_EQ(l->GetText(Spanish, "hello"), "Hola");
    EXPECT_EQ(l->GetText(French, "hello"), "Hello");
    EXPECT_EQ(l->GetText(Russian, "hello"), "Hola") << "Russian > Catalan > Basque > Spanish";
    EXPECT_EQ(l->GetText(SystemLanguage::Ukrainian, "hello"), "'hello' not valid SystemLanguage")
        << "a chain that comes back ends";
    // German has neither texts nor a fallback pair, and it ends in the same message as the loop.
    EXPECT_EQ(l->GetText(SystemLanguage::German, "hello"), "'hello' not valid SystemLanguage");
    EXPECT_EQ(l->GetText(English, "only_code"), "'only_code' not valid SystemLanguage");
    EXPECT_EQ(l->GetText(English, "nope"), "'nope' NOT FOUND");
    EXPECT_EQ(l->GetText("hello"), "Hello") << "the current language";
}

TEST_F(LocalizationTest, NextAndPrevWrapAroundTheList) {
    auto* l = Make({English, Spanish, French});
    l->SetLanguage(Spanish);
    l->NextLanguage();
    EXPECT_EQ(l->language(), French);
    l->NextLanguage();
    EXPECT_EQ(l->language(), English);
    l->PrevLanguage();
    EXPECT_EQ(l->language(), French);
    l->SetLanguage(Russian);  // not listed: stepping starts before the first entry
    l->NextLanguage();
    EXPECT_EQ(l->language(), English);
    // An unlisted language has index -1, and one step forward from there is index 0, the English
    // reached above.
    EXPECT_EQ(l->GetLanguageIdx(Russian), -1);
}

TEST_F(LocalizationTest, ChangingRaisesOnceAndStoresWhileTheSameLanguageDoesNothing) {
    auto* l = Make({English, Spanish});
    std::vector<SystemLanguage> heard;
    // The listener reads the language from inside the event, so the list also proves that the new
    // value is in place before the event is raised.
    l->OnChangeLanguage.Add([&] { heard.push_back(l->language()); });
    l->SetLanguage(English);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("Language"));
    // The key check covers the values in memory, this one the disk: setting the language that is
    // already current must not cause a save either.
    EXPECT_FALSE(std::filesystem::exists(engine::Prefs::FilePath()));

    l->SetLanguage(Spanish);
    EXPECT_EQ(heard, std::vector<SystemLanguage>{Spanish});
    EXPECT_EQ(l->previousLanguage(), English);
    // Languages are stored as their enum number, and 34 is Spanish. Renumbering the enum would
    // make saved choices point at other languages.
    EXPECT_EQ(engine::Prefs::GetInt("Language", -1), 34);
    EXPECT_TRUE(std::filesystem::exists(engine::Prefs::FilePath())) << "saved at once";
}

// One start of the app. With both stored fields empty it is a first start; a case fills at most
// one of them, since both go to the same key. The order of languages matters, because the first
// entry is the last resort.
struct StartCase {
    const char* name;
    std::string device;
    std::vector<SystemLanguage> languages;
    std::optional<int> storedInt;
    std::optional<std::string> storedText;
    SystemLanguage expected;
    // GoogleTest finds this overload through the argument's type and prints the case name on a
    // failure instead of the raw bytes of the struct.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class FirstStart : public LocalizationTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FirstStart, PicksTheLanguage) {
    const StartCase& c = GetParam();
    // The device language and the stored value must be in place before Make, because the starting
    // language is already chosen when Make returns.
    SetDeviceLanguage(c.device);
    if (c.storedInt) engine::Prefs::SetInt("Language", *c.storedInt);
    if (c.storedText) engine::Prefs::SetString("Language", *c.storedText);
    // Taken before Make, so that the later comparison shows whether the start itself added the
    // key.
    bool stored = engine::Prefs::HasKey("Language");
    // The fallback pairs serve text lookups only; they never pick the starting language.
    auto* l = Make(c.languages, "",
                   {{Catalan, Spanish},
                    {Basque, Catalan},
                    {SystemLanguage::Ukrainian, Russian},
                    {Russian, English}});
    EXPECT_EQ(l->language(), c.expected);
    EXPECT_EQ(l->previousLanguage(), SystemLanguage::Unknown);
    EXPECT_EQ(engine::Prefs::HasKey("Language"), stored) << "nothing is written at start";
    std::string chosen = "[Localization.LoadLanguage] first start in " +
                         std::string(Quillomar::LanguageName(c.expected));
    EXPECT_EQ(app.log().Count(chosen), stored ? 0u : 1u) << "only the first start says so";
}

// The order of choice is the stored language, then the device's, then English, then the first
// listed. A stored value that cannot be used goes straight to the first entry: 10 is English,
// which {French, Spanish} lacks, so French is chosen although the device speaks Spanish. The same
// happens for 99 and "abc", so the mere presence of the key keeps the device language out.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStart,
    ::testing::Values(
        StartCase{"DeviceLanguageListed", "Spanish", {English, Spanish}, {}, {}, Spanish},
        StartCase{"UnlistedGivesEnglish", "Japanese", {Spanish, English}, {}, {}, English},
        StartCase{
            "UnlistedWithoutEnglishGivesTheFirst", "Japanese", {French, Spanish}, {}, {}, French},
        StartCase{"UnknownDevice", "Unknown", {Spanish, English}, {}, {}, English},
        StartCase{
            "CatalanDoesNotFollowItsFallback", "Catalan", {English, Spanish}, {}, {}, English},
        StartCase{"UkrainianDoesNotFollowItsFallback",
                  "Ukrainian",
                  {Spanish, Russian, English},
                  {},
                  {},
                  English},
        StartCase{"BasqueDoesNotFollowAChain", "Basque", {Spanish, Catalan}, {}, {}, Spanish},
        StartCase{"StoredWins", "Spanish", {English, Spanish, French}, 14, {}, French},
        StartCase{"StoredUnlistedGivesTheFirst", "Spanish", {French, Spanish}, 10, {}, French},
        StartCase{"StoredOutOfRange", "English", {Spanish, English}, 99, {}, Spanish},
        StartCase{"StoredNotANumber", "English", {Spanish, English}, {}, "abc", Spanish}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, PackagedTablesLoadInOrderAndCanRebuildTheList) {
    auto* go = engine::GameObject::Create("Localization");
    // The object stays inactive while the fields are filled in, so that the component starts with
    // all of them set.
    go->SetActive(false);
    auto* l = go->AddComponent<Localization>();
    l->_languages = {English};
    // "Missing" comes first to show that a name without a table does not stop the ones after it
    // from loading.
    l->textsResources = {"Missing", "Texts"};
    l->_reloadLanguageListOnStart = true;
    go->SetActive(true);
    EXPECT_EQ(l->languages().size(), 8u) << "the columns of the first code";
    EXPECT_EQ(l->GetText(Russian, "menu/settings"), "Настройки");
    // The prefix is put before each added code, so this row becomes "promo/menu/settings" and does
    // not collide with the packaged "menu/settings".
    l->Add({"Promo", "Code,English\nmenu/settings,Other"}, "promo/");
    EXPECT_EQ(l->GetText(English, "promo/menu/settings"), "Other");
    EXPECT_EQ(l->GetText(English, "menu/settings"), "Settings");
}

}  // namespace
