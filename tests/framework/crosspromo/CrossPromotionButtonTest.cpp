/*
 * Checks how one promotion is chosen from a remote list: `ParseList` reads the entries, `Pick`
 * chooses by weight for a given draw, and `PickRandom` supplies the draw from the engine's
 * generator. Fixed draws test the boundaries and many seeds test the proportions.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/util/Random.h"
#include "framework/crosspromo/MultipleCrossPromotionButton.h"

namespace {

using Quillomar::CrossPromo::CrossPromotionJson;
using Quillomar::CrossPromo::MultipleCrossPromotionButton;

// Each entry carries its weight in `link` and `nombre` too, so the weight identifies the entry
// picked.
std::vector<CrossPromotionJson> Weights(std::initializer_list<int> weights) {
    std::vector<CrossPromotionJson> list;
    for (int w : weights)
        list.push_back({"https://l/" + std::to_string(w), "", w, std::to_string(w)});
    return list;
}

TEST(WeightedPick, PicksByTheRestOfTheDrawAfterSortingByWeight) {
    // Weights 6, 1, 3 are sorted to 1, 3, 6 with a sum of 10. A draw of 0.3 stands for 3; taking
    // off the first weight leaves 2, which falls within the next, so 3 is picked.
    struct Case {
        std::initializer_list<int> weights;
        float r;
        int picked;
    } cases[] = {
        {{6, 1, 3}, 0.05f, 1}, {{6, 1, 3}, 0.3f, 3}, {{3, 6, 1}, 0.95f, 6},
        {{6, 1, 3}, 0.0f, 1},  {{0, 0, 0}, 0.7f, 0}, {{-5, 2}, 0.99f, 2},
    };
    for (const auto& c : cases) {
        auto list = Weights(c.weights);
        EXPECT_EQ(MultipleCrossPromotionButton::Pick(list, c.r).prob, c.picked) << c.r;
    }
}

TEST(WeightedPick, OverManySeedsTheRatioFollowsTheWeights) {
    std::map<int, int> counts;
    const int draws = 20000;
    for (int seed = 0; seed < draws; ++seed) {
        // Seeding before each draw makes the run repeatable, so the tolerance of 0.015, or 300
        // draws, can't fail by chance on some runs only.
        engine::Random::Seed(uint64_t(seed));
        auto list = Weights({3, 6, 1});
        ++counts[MultipleCrossPromotionButton::PickRandom(list).prob];
    }
    EXPECT_NEAR(counts[1] / double(draws), 0.1, 0.015);
    EXPECT_NEAR(counts[3] / double(draws), 0.3, 0.015);
    EXPECT_NEAR(counts[6] / double(draws), 0.6, 0.015);
}

TEST(WeightedPick, TheRemoteListReadsItsFieldsAndRejectsOtherDocuments) {
    auto list = MultipleCrossPromotionButton::ParseList(
        R"([{"link": " https://a ", "img": "https://i", "prob": 2, "nombre": "A"}, 7,
            {"prob": "x"}])");
    ASSERT_TRUE(list);
    // The bare 7 is dropped, while the object with an unreadable `prob` stays with weight 0.
    ASSERT_EQ(list->size(), 2u);
    // Parsing keeps the blanks around the link.
    EXPECT_EQ((*list)[0].link, " https://a ");
    EXPECT_EQ((*list)[0].nombre, "A");
    EXPECT_EQ((*list)[0].prob, 2);
    EXPECT_EQ((*list)[1].prob, 0);
    for (const char* text : {"", "{}", "[1,", "null"})
        EXPECT_FALSE(MultipleCrossPromotionButton::ParseList(text)) << text;
}

}  // namespace
