// Cutting text tables into lines and fields, and reading them into texts per language.
#include <gtest/gtest.h>

#include "framework/localization/CSVReader.h"
#include "framework/localization/TextsContainer.h"
#include "support/TestApp.h"

using namespace Quillomar;
using Lines = std::vector<CSVReader::Line>;

namespace {

// One input text with the fields expected for each of its lines.
struct SplitCase {
    const char* name;
    std::string text;
    Lines lines;
};

class CsvSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplitting, CutsLinesAndFieldsAndTrimsQuotes) {
    EXPECT_EQ(CSVReader().ReadLines({"t", GetParam().text}), GetParam().lines);
}

// Trimming removes all quotation marks at both ends of a field, not just one pair: in
// InnerQuotesStay the three closing marks after hi go, and so do both before b, while the doubled
// marks inside remain doubled. In the stray quote case the first comma has one mark after it, an
// odd number, so it does not split; the second has none after it and does.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvSplitting,
    ::testing::Values(
        SplitCase{"QuotedComma", "hi,\"Hello, friend\",x", {{"hi", "Hello, friend", "x"}}},
        SplitCase{"InnerQuotesStay", "a,\"say \"\"hi\"\"\",\"\"b", {{"a", "say \"\"hi", "b"}}},
        SplitCase{"SpacesStay", " a , b ", {{" a ", " b "}}},
        SplitCase{"EveryBreakKind", "a\r\nb\n\rc\nd\re", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
        // CR LF is one break; a lone LF then CR is one break as well.
        SplitCase{
            "MixedBreaksMakeEmptyLines", "a\r\n\r\nb\n\n\rc", {{"a"}, {""}, {"b"}, {""}, {"c"}}},
        SplitCase{"TrailingBreakEndsWithAnEmptyLine", "a,b\n", {{"a", "b"}, {""}}},
        // Only commas with an even number of quotation marks after them split.
        SplitCase{"StrayQuoteJoinsTheFieldsBeforeIt", "a,\"b,c", {{"a,\"b", "c"}}},
        SplitCase{"EmptyFile", "", {{""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvLines, AVeryLongLineOfABrokenFileIsReadWhole) {
    std::string line;
    // Each piece adds two commas, and both have an even number of quotation marks after them. The
    // 10000 pieces give 20000 splits, hence 20001 fields, the last one empty.
    for (int i = 0; i < 10000; ++i) line += "word,\"x\",";  // 100 KB
    auto lines = CSVReader().ReadLines({"t", line + "\n" + line});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), 20001u);
    EXPECT_EQ(lines[1][1], "x");
}

TEST(CsvRecords, TypesValuesAndSkipsLinesWithoutAKey) {
    // Six lines follow from this text after the header, counting the empty one after the last
    // break. Only "first" and "second" have something in the first column, so two records remain.
    auto records = CSVReader().Read(
        {"t", "id,count,scale,name\nfirst, 7 ,2.5,\"Ann\"\n,1,2,skipped\n\nsecond,x,-1e3\n"});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::get<std::string>(records[0]["id"]), "first");
    // std::get throws when the variant holds another type, so these lines check the chosen type as
    // well as the value. " 7 " becomes an int despite its spaces, 2.5 and -1e3 become floats, and
    // x stays text.
    EXPECT_EQ(std::get<int>(records[0]["count"]), 7);
    EXPECT_FLOAT_EQ(std::get<float>(records[0]["scale"]), 2.5f);
    EXPECT_EQ(std::get<std::string>(records[0]["name"]), "Ann");
    EXPECT_EQ(std::get<std::string>(records[1]["count"]), "x");
    EXPECT_FLOAT_EQ(std::get<float>(records[1]["scale"]), -1000.0f);
    // Asked with count because operator[] would insert the missing column and hide the difference.
    EXPECT_EQ(records[1].count("name"), 0u) << "a short line has no value for the last column";
    EXPECT_TRUE(CSVReader().Read({"t", "only,a,header"}).empty());
}

class TextTables : public ::testing::Test {
protected:
    testing_support::TestApp app;  // for its log
    static constexpr auto English = SystemLanguage::English;
    static constexpr auto Spanish = SystemLanguage::Spanish;
    static constexpr auto French = SystemLanguage::French;

    // A failed lookup comes back in angle brackets, with whatever it left in the output. "<>"
    // therefore also shows that the output was emptied; had it been left alone, the result would
    // be "<unset>".
    std::string Text(const TextsContainer& texts, SystemLanguage language, const char* code) {
        std::string text = "unset";
        return texts.TryGetText(language, code, text) ? text : "<" + text + ">";
    }
};

TEST_F(TextTables, ReadsColumnsByNameOrNumberAndTakesWhatARowHas) {
    // The header names one language by name and the other by its number, 34 for Spanish. The rows
    // have one field too many, one too few and none besides the code.
    TextsContainer texts({"Texts", "Code,English,34\nhello,Hello,Hola,extra\nbye,Bye\nplay\n"});
    EXPECT_EQ(texts.GetLanguages(), (std::vector<SystemLanguage>{English, Spanish}));
    EXPECT_EQ(Text(texts, Spanish, "hello"), "Hola") << "fields past the last language are ignored";
    EXPECT_EQ(Text(texts, English, "bye"), "Bye");
    EXPECT_EQ(Text(texts, Spanish, "bye"), "<>") << "a short row lacks the remaining languages";
    EXPECT_EQ(Text(texts, English, "play"), "<>") << "a row with only the code";
    EXPECT_EQ(Text(texts, French, "hello"), "<>");
    EXPECT_EQ(Text(texts, English, "missing"), "<>");
    EXPECT_EQ(texts.GetCodes(), (std::vector<std::string>{"hello", "bye", "play", ""}))
        << "the closing line break gives the empty code";
    EXPECT_EQ(texts.GetText(English, "hello"), "Hello");
}

TEST_F(TextTables, BadHeaderSkipsTheWholeFileAndTheNextFileStillLoads) {
    TextsContainer texts;
    texts.Merge({"Broken", "Code,English,Klingon\nhello,Hello,Qapla\n"}, "");
    // English is a valid column and stands before the bad one, yet nothing of this table is kept,
    // not even its English texts.
    EXPECT_EQ(texts.GetCodeCount(), 0);
    EXPECT_TRUE(app.log().Contains(
        "[TextContainer] ERROR at 'Broken': Klingon is not a valid SystemLanguage value"));
    texts.Merge({"Good", "Code,English\nhello,Hello"}, "");
    EXPECT_EQ(Text(texts, English, "hello"), "Hello");
    // A number is held to the same rule as a name: 44 can be parsed but belongs to no language.
    texts.Merge({"OutOfRange", "Code,44\nx,y"}, "");
    EXPECT_TRUE(app.log().Contains("44 is not a valid SystemLanguage value"));
}

TEST_F(TextTables, DuplicateCodeKeepsTheFirstRowAndTwoEmptyLinesCollide) {
    // An empty line counts as a row with the empty code. The first of the two takes that code and
    // the second is reported as a duplicate, just like the second "hi".
    TextsContainer texts({"Texts", "Code,English\r\nhi,First\r\nhi,Second\r\n\r\n\r\nok,Ok"});
    EXPECT_EQ(Text(texts, English, "hi"), "First");
    EXPECT_EQ(Text(texts, English, "ok"), "Ok") << "reading goes on after a duplicate";
    EXPECT_EQ(
        app.log().Count("[TextContainer] ERROR: Duplicated textCode found 'hi', ignoring CSV line"),
        1u);
    EXPECT_EQ(
        app.log().Count("[TextContainer] ERROR: Duplicated textCode found '', ignoring CSV line"),
        1u);
}

TEST_F(TextTables, MergeAddsOnlyNewCodesWithOrWithoutPrefix) {
    TextsContainer texts({"Main", "Code,English\nplay,Play"});
    // "play" is skipped as a whole, so its Spanish text is not added to the existing entry either.
    // "store" is new and brings both languages.
    texts.Merge({"Extra", "Code,English,Spanish\nplay,Other,Jugar\nstore,Store,Tienda"}, "");
    texts.Merge({"Promo", "Code,English\nplay,Promo play"}, "promo/");
    EXPECT_EQ(Text(texts, English, "play"), "Play") << "a code already there keeps its texts";
    EXPECT_EQ(Text(texts, Spanish, "play"), "<>");
    EXPECT_EQ(Text(texts, Spanish, "store"), "Tienda");
    EXPECT_EQ(Text(texts, English, "promo/play"), "Promo play");
    EXPECT_EQ(texts.GetCodes(), (std::vector<std::string>{"play", "store", "promo/play"}));
    // The first code, "play", has only English, so Spanish does not appear here although "store"
    // has a Spanish text.
    EXPECT_EQ(texts.GetLanguages(), (std::vector<SystemLanguage>{English}))
        << "the first code decides the languages";
    EXPECT_FALSE(app.log().Contains("Duplicated")) << "across files a repeat is silent";
}

}  // namespace
