// Promotion buttons with remote configuration, web pictures and links stood in for.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/MainThread.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/crosspromo/MultipleCrossPromotionButton.h"
#include "framework/crosspromo/SingleCrossPromotionButton.h"
#include "framework/events/EventManager.h"
#include "framework/events/Fakes.h"
#include "framework/events/FirebaseManager.h"
#include "framework/parental/AgeVerification.h"
#include "platform/ImageCache.h"
#include "platform/Links.h"
#include "support/TestApp.h"

namespace {

using namespace Quillomar::CrossPromo;

// Pictures by address, answered once `Release` is called; any other address fails.
class FakeImages : public platform::ImageCache {
public:
    std::map<std::string, std::shared_ptr<engine::Sprite>> pictures;
    // Requests stay here in the order made until `Release`, which lets a test act while a picture
    // is still on its way.
    std::vector<std::pair<std::string, Done>> waiting;
    void Load(std::string_view url, Done done) override {
        // The address is copied because the view may no longer be valid by the time `Release`
        // runs.
        waiting.emplace_back(std::string(url), std::move(done));
    }
    void Release() {
        for (auto& [url, done] : waiting) {
            auto it = pictures.find(url);
            // An address without an entry in `pictures` is answered with a null sprite and an
            // error text, which is how a test produces a failed download.
            done(it != pictures.end() ? Result{it->second, ""} : Result{nullptr, "missing"});
        }
        waiting.clear();
    }
};

class FakeLinks : public platform::Links {
public:
    std::vector<std::string> opened;

protected:
    // Only the last step, opening the address, is replaced; it records the address and reports
    // success, so no browser starts.
    bool OpenAddress(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
};

class PromotionButtons : public ::testing::Test {
protected:
    PromotionButtons() {
        auto images = std::make_unique<FakeImages>();
        auto links = std::make_unique<FakeLinks>();
        // The plain pointers are taken before ownership moves away below; they let tests reach the
        // fakes that the platform now owns.
        this->images = images.get();
        this->links = links.get();
        platform::ImageCache::Set(std::move(images));
        platform::Links::Set(std::move(links));
        app.Load("Empty");
        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<Quillomar::FirebaseManager>();
        services->AddComponent<Quillomar::EventManager>();
        picture = engine::Sprite::FromPixels(1, 1, &kRed);
        builtIn = engine::Sprite::FromPixels(1, 1, &kWhite);
        // `Tap` relies on this object: it looks up the age check through `Instance()` and fails if
        // there is none.
        engine::Instantiate("AgeVerification");
    }
    ~PromotionButtons() override {
        // Takes the fakes out again, so that the next test doesn't inherit them. `images` and
        // `links` must not be used after this.
        platform::ImageCache::Set(nullptr);
        platform::Links::Set(nullptr);
    }
    // A tap on the promotion, and a grown-up through the age check that it opens.
    void Tap(engine::Button* button) {
        button->onClick.Invoke();
        auto* check = Quillomar::AgeVerification::Instance();
        // A failure here leaves only this helper; the test that called it carries on.
        ASSERT_NE(check, nullptr);
        // Types the birth year one digit at a time, `digit - '0'` turning a character into its
        // number. In 2030 this would enter 2, 0, 0, 0, and thirty years back is an adult whatever
        // the day of the year.
        for (char digit : std::to_string(Quillomar::AgeVerification::LocalCalendarYear() - 30))
            check->PutChar(digit - '0');
        app.StepSeconds(0.5);  // the check closes
    }
    // Builds an object with picture, button and promotion component `T`, wired by hand as a scene
    // would do it. Remote keys are left to the caller, who must set them before the next step,
    // when the promotion can start reading them.
    template <typename T>
    T* MakeButton() {
        auto* go = engine::GameObject::Create("Promotion");
        auto* image = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        auto* promotion = go->AddComponent<T>();
        promotion->image = image;
        promotion->button = button;
        promotion->default_sprite = builtIn;
        promotion->default_android_link = "https://builtin.example/";
        return promotion;
    }
    // The tests compare sprites by identity, so the colours only need to be valid pixels.
    static constexpr uint32_t kRed = 0xff0000ff, kWhite = 0xffffffff;
    testing_support::TestApp app;
    events_test::FakeServices fakes;  // after the app, which installs the real services
    FakeImages* images = nullptr;
    FakeLinks* links = nullptr;
    std::shared_ptr<engine::Sprite> picture, builtIn;
};

TEST_F(PromotionButtons, TheRemoteLinkIsAdoptedOnlyWithItsPicture) {
    // A list with one entry leaves the weighted pick no choice, so the result doesn't depend on
    // chance.
    fakes.backend->values["promos"] =
        R"([{"link": "  https://remote.example/game  ", "img": " https://img.example/a.png ",
             "prob": 5, "nombre": "Ada"}])";
    images->pictures["https://img.example/a.png"] = picture;
    auto* promotion = MakeButton<MultipleCrossPromotionButton>();
    promotion->remoteConfig_key_android = "promos";
    app.Step(10);  // remote configuration passes, the picture is asked for
    ASSERT_EQ(images->waiting.size(), 1u);
    EXPECT_EQ(images->waiting[0].first, "https://img.example/a.png") << "trimmed";
    EXPECT_EQ(promotion->image->sprite(), builtIn);
    // The remote link is already known here, but it is held back until its picture arrives, so
    // that a tap never leads somewhere the shown picture doesn't advertise.
    Tap(promotion->button.get());
    EXPECT_EQ(links->opened.back(), "https://builtin.example/") << "a tap before the picture";

    images->Release();
    EXPECT_EQ(promotion->image->sprite(), picture);
    Tap(promotion->button.get());
    EXPECT_EQ(links->opened.back(), "https://remote.example/game");
    // The event is looked for only after two more frames, which gives it time to reach the
    // backend.
    app.Step(2);
    const auto& logged = fakes.backend->logged;
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().name, "more_games");
    // The entry's `nombre` is what the event reports as `game`.
    EXPECT_EQ(events_test::Texts(logged.back()), std::vector<std::string>{"game=Ada"});
}

TEST_F(PromotionButtons, APictureThatNeverLoadsKeepsTheBuiltInPictureAndLink) {
    fakes.backend->values["link"] = "https://remote.example/single";
    fakes.backend->values["img"] = "https://img.example/broken.png";
    auto* promotion = MakeButton<SingleCrossPromotionButton>();
    promotion->m_crossPromo_Android = {"link", "img"};
    app.Step(10);
    // Nothing was put into `pictures`, so this answers the request with a failure, and the valid
    // remote link is dropped along with the picture.
    images->Release();
    EXPECT_EQ(promotion->image->sprite(), builtIn);
    Tap(promotion->button.get());
    EXPECT_EQ(links->opened.back(), "https://builtin.example/");
}

TEST_F(PromotionButtons, MissingRemoteValuesAreReportedAndChangeNothing) {
    auto* single = MakeButton<SingleCrossPromotionButton>();
    single->m_crossPromo_Android = {"no_link", "no_img"};
    auto* multiple = MakeButton<MultipleCrossPromotionButton>();
    multiple->remoteConfig_key_android = "no_list";
    app.Step(10);
    EXPECT_TRUE(app.log().Contains("RemoteConfig key 'no_link' does not exist"));
    EXPECT_TRUE(app.log().Contains("RemoteConfig key 'no_list' does not exist"));
    // Without remote values there is no address to load, so no picture is requested by either
    // button.
    EXPECT_TRUE(images->waiting.empty());
    Tap(multiple->button.get());
    EXPECT_EQ(links->opened.back(), "https://builtin.example/");
    app.Step(2);
    // Other events may have been logged, so the whole log is searched: a tap on the built-in
    // promotion must not count as `more_games`.
    for (const auto& e : fakes.backend->logged) EXPECT_NE(e.name, "more_games");
}

}  // namespace
