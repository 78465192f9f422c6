/*
 * Sets up the smallest world the catalogue tests need: an empty headless scene, one game object
 * and the loader component on it. Tests pass `kCatalogue` to the loader's `Parse` themselves, so
 * no download is involved and each test decides when the catalogue arrives. The games are out of
 * order on purpose, which makes sorting, hiding and language fallback visible in the results.
 */
#pragma once
// A blank headless scene with the cross-promotion loader in it, fed a catalogue directly.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/crosspromo/CrossPromoInfoLoader.h"
#include "support/TestApp.h"

namespace crosspromo_test {

// Seven games: positions 3, 0, 1, -1, 0, 2, 0; games 1 and 4 of the document are featured.
inline const char* const kCatalogue = R"({
  "GameName": "Dentist",
  "Android_StoreURL": "https://s.example/dev",
  "GameInfoList": [
    {"Android_Bundle": "g.three", "CrossPromoBannerPosition": 3, "Icon": ["https://i/3.png"],
     "Android_URL": "https://t.example/three?pcn=old&x=1", "Color": "#FF0000",
     "Titles": [["ES", "Tres"], ["EN", "Three"]]},
    {"Android_Bundle": "g.storeA", "CrossPromoBannerPosition": 0,
     "Featured": [["EN", "https://f/a_en.png"], ["es", "https://f/a_lower.png"]],
     "Android_URL": "ftp://t.example/a", "Titles": [["ES", "Solo"]]},
    {"android_bundle": "g.one", "CrossPromoBannerPosition": 1, "Icon": ["https://i/1.png"]},
    {"Android_Bundle": "g.hidden", "CrossPromoBannerPosition": -1},
    {"Android_Bundle": "g.storeB", "CrossPromoBannerPosition": 0,
     "Featured": [["FR", "https://f/b_fr.png"], ["XX", "https://f/b_xx.png"]]},
    {"Android_Bundle": "g.two", "CrossPromoBannerPosition": 2, "Color": "not a colour"},
    {"Android_Bundle": "g.storeC", "CrossPromoBannerPosition": 0, "Unknown": 5}
  ]
})";

class CrossPromoFixture : public ::testing::Test {
protected:
    CrossPromoFixture() {
        app.Load("Empty");
        auto* go = engine::GameObject::Create("QLM_CrossPromoInfoLoader");
        loader = go->AddComponent<Quillomar::CrossPromo::CrossPromoInfoLoader>();
        // One frame passes before a test body runs, so tests meet a loader that has already lived
        // through its first step.
        app.Step();
    }
    testing_support::TestApp app;
    // Belongs to the game object it was added to; the fixture never deletes it.
    Quillomar::CrossPromo::CrossPromoInfoLoader* loader = nullptr;
};

}  // namespace crosspromo_test
