#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/Fakes.h"
#include "framework/events/FirebaseManager.h"
#include "framework/parental/AgeVerification.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RemoteConfigPopupsManager.h"
#include "framework/rate/LinkButton.h"
#include "framework/rate/RateButton.h"
#include "framework/rate/RateNativo.h"
#include "framework/rate/RatePopup.h"
#include "platform/Links.h"
#include "platform/desktop/DesktopStoreReview.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

// Records every address and whether the app had marked its absence as its own by then.
class RecordingLinks : public platform::Links {
public:
    struct Opened {
        std::string address;
        bool pausedInternally;
    };
    std::vector<Opened> opened;

protected:
    // Reports success without leaving the app, so callers carry on as after a real departure. The
    // flag is sampled at this very call because its order matters: marking the absence after
    // opening would be recorded as false. With no ads manager it is false too.
    bool OpenAddress(std::string_view address) override {
        auto* ads = AdsManager::Instance();
        opened.push_back({std::string(address), ads && ads->appPausedInternally()});
        return true;
    }
};

class Rating : public ::testing::Test {
protected:
    // Ownership of both doubles passes to the platform slots; the fixture keeps plain pointers for
    // inspection, valid only until TearDown replaces them. The backend value must be in place
    // before Launch, which waits for the popup configuration to be read. Its single popup,
    // rate_us, is tied to the game_finish moment that GameFinished raises in the tests.
    void SetUp() override {
        auto links = std::make_unique<RecordingLinks>();
        this->links = links.get();
        platform::Links::Set(std::move(links));
        auto review = std::make_unique<platform::DesktopStoreReview>();
        this->review = review.get();
        platform::StoreReview::Set(std::move(review));
        services.backend->values["popups"] =
            R"({"popups": [{"name": "rate_us", "anyConditions": [{"game_moment": "game_finish"}]}]})";
        Launch();
    }
    void TearDown() override {
        platform::Links::Set(nullptr);
        platform::StoreReview::Set(nullptr);
    }
    // The object stays inactive while components are added, so none of them wakes before its
    // neighbours exist and the popup canvas is assigned. The launch counts as done once the popup
    // information has arrived, within 2 seconds at most.
    void Launch() {
        services_ = GameObject::Create("Services");
        services_->SetActive(false);
        services_->AddComponent<EventManager>();
        services_->AddComponent<FirebaseManager>();
        ads = services_->AddComponent<AdsManager>();
        services_->AddComponent<PopupManager>()->popupBackgroundCanvas =
            services_->AddComponent<engine::Canvas>();
        manager = services_->AddComponent<RemoteConfigPopupsManager>();
        rate = services_->AddComponent<RateNativo>();
        services_->SetActive(true);
        ASSERT_TRUE(app.StepUntil([&] { return manager->isPopUpInfoReady(); }, 2));
    }
    // Imitates a new run of the app: services and invitation go, a frame passes, and fresh
    // services start while stored preferences stay. The invitation pointer still refers to the
    // destroyed object afterwards, so call MakeInvitation before using it again.
    void Relaunch() {
        engine::Destroy(services_);
        if (invitation) engine::Destroy(invitation->gameObject());
        app.Step();
        Launch();
    }
    engine::Button* MakeButton(const std::string& name) {
        return GameObject::Create(name)->AddComponent<engine::Button>();
    }
    // Wired while inactive, so the popup, its name and its buttons are all set when the components
    // wake. The name has to match the one in the backend configuration, or GameFinished would have
    // nothing to open. Step a frame afterwards, before raising a game moment.
    RatePopup* MakeInvitation() {
        auto* go = GameObject::Create("RateInvitation");
        go->SetActive(false);
        auto* popup = go->AddComponent<Popup>();
        popup->_canvas = go->AddComponent<engine::Canvas>();
        invitation = go->AddComponent<RatePopup>();
        invitation->popup = popup;
        invitation->popupName = "rate_us";
        invitation->rateButton = MakeButton("Rate");
        invitation->notShowAgainButton = MakeButton("NotShowAgain");
        invitation->closeButtons = {MakeButton("Close")};
        go->SetActive(true);
        return invitation;
    }
    void SetReview(const char* mode) { services.device->deviceFacts.storeReview = mode; }
    std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const auto& o : links->opened) out.push_back(o.address);
        return out;
    }

    testing_support::TestApp app;
    testing_support::PointerDriver pointer;
    events_test::FakeServices services;
    RecordingLinks* links = nullptr;
    platform::DesktopStoreReview* review = nullptr;
    GameObject* services_ = nullptr;
    AdsManager* ads = nullptr;
    RemoteConfigPopupsManager* manager = nullptr;
    RateNativo* rate = nullptr;
    RatePopup* invitation = nullptr;
    const std::string storePage =
        "https://play.google.com/store/apps/details?id=com.quillomar.dentist";
};

// Two requests in the same frame must lead to one store page, and a third, a second later, to
// none. The requested flag staying true is what separates this outcome from a completed flow,
// where it drops back to false.
TEST_F(Rating, AFailingReviewServiceOpensTheStorePageAndLeavesRateInert) {
    SetReview("fails");
    rate->Rate();
    rate->Rate();
    app.StepSeconds(1);
    EXPECT_EQ(Opened(), std::vector<std::string>{storePage});
    rate->Rate();
    app.StepSeconds(1);
    EXPECT_EQ(Opened().size(), 1u) << "inert for the rest of the run";
    EXPECT_TRUE(rate->androidRateRequested());
}

TEST_F(Rating, AFlowThatShowsNothingOpensTheStorePageAfterAQuarterSecond) {
    SetReview("completes");
    rate->Rate();
    // The two checks bracket the wait: nothing at 0.1 s, the page by 0.6 s in total.
    app.StepSeconds(0.1);
    EXPECT_TRUE(Opened().empty());
    app.StepSeconds(0.5);
    EXPECT_EQ(Opened(), std::vector<std::string>{storePage});
    EXPECT_FALSE(rate->androidRateRequested()) << "a completed flow may run again";
}

// Losing focus is the sign that a sheet really appeared. The test waits 2 seconds with the sheet
// up, far beyond the quarter second after which a flow that showed nothing opens the store page,
// then dismisses it and checks once more that no page follows.
TEST_F(Rating, AShownSheetTakesTheFocusAndNoStorePageFollows) {
    SetReview("sheet");
    bool lostFocus = false;
    struct FocusProbe : engine::Component {
        bool* lost = nullptr;
        void OnApplicationFocus(bool focused) override {
            if (!focused) *lost = true;
        }
    };
    GameObject::Create("Probe")->AddComponent<FocusProbe>()->lost = &lostFocus;
    rate->Rate();
    ASSERT_TRUE(app.StepUntil([&] { return review->sheetShowing(); }, 1));
    EXPECT_TRUE(lostFocus);
    app.StepSeconds(2);  // the parent reads it
    pointer.TapScreen(review->notNowButton()->center());
    app.StepSeconds(1);
    EXPECT_FALSE(review->sheetShowing());
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(rate->androidRateRequested());
}

// Each leaves only for a grown-up: the age check first, then the absence marked as the app's own.
TEST_F(Rating, LinkAndRateButtonsLeaveOnlyAfterTheAgeCheck) {
    SetReview("fails");
    engine::Instantiate("AgeVerification");
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        std::string address;
    };
    const Case cases[] = {
        {"LinkButton",
         [](GameObject* go) {
             go->AddComponent<LinkButton>()->url = "https://example.org/parents";
         },
         "https://example.org/parents"},
        {"RateButton", [](GameObject* go) { go->AddComponent<RateButton>(); }, storePage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the record and the flag are reset; otherwise the second
        // case could pass on what the first left behind.
        links->opened.clear();
        ads->UnsetAppPausedInternally();
        auto* go = GameObject::Create(c.name);
        // Inactive until the case has added its component, so the link's url is set before it
        // wakes.
        go->SetActive(false);
        auto* button = go->AddComponent<engine::Button>();
        c.add(go);
        go->SetActive(true);
        button->Press();
        app.StepSeconds(1);
        EXPECT_TRUE(links->opened.empty()) << "nothing leaves before the check";
        auto* check = AgeVerification::Instance();
        ASSERT_TRUE(check && check->popup()->isOpen());
        // Types a birth year 30 years back, digit by digit: in 2024 that is 1994, entered as 1, 9,
        // 9, 4. Taking the year from the same calendar as the check keeps the age adult whenever
        // the test runs.
        for (char digit : std::to_string(AgeVerification::LocalCalendarYear() - 30))
            check->PutChar(digit - '0');
        app.StepSeconds(1);
        // An ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(Opened(), std::vector<std::string>{c.address});
        EXPECT_TRUE(links->opened[0].pausedInternally);
    }
}

// Closing is not an answer: nothing is stored, so IsShown stays false and the same moment opens
// the invitation again.
TEST_F(Rating, ClosingTheInvitationKeepsItScheduled) {
    MakeInvitation();
    app.Step();
    manager->GameFinished(1);
    ASSERT_TRUE(invitation->popup->isOpen());
    invitation->closeButtons[0]->Press();
    EXPECT_FALSE(invitation->popup->isOpen());
    EXPECT_FALSE(RatePopup::IsShown());
    manager->GameFinished(1);
    EXPECT_TRUE(invitation->popup->isOpen()) << "asked again at the next moment";
}

// Covers both lifetimes of the answer. Within the run, the next game moment leaves the popup
// closed; after a relaunch the stored answer keeps the new invitation from registering at all,
// which is checked apart from its staying closed.
TEST_F(Rating, OnceAnsweredTheInvitationNeverTakesPartAgain) {
    MakeInvitation();
    app.Step();
    manager->GameFinished(1);
    invitation->notShowAgainButton->Press();
    EXPECT_TRUE(RatePopup::IsShown()) << "stored at once";
    EXPECT_FALSE(invitation->popup->isOpen());
    manager->GameFinished(1);
    EXPECT_FALSE(invitation->popup->isOpen());

    Relaunch();
    MakeInvitation();
    app.Step();
    EXPECT_FALSE(manager->IsPopupRegistered("rate_us"));
    manager->GameFinished(1);
    EXPECT_FALSE(invitation->popup->isOpen());
}

TEST_F(Rating, TheRateStepGoesThroughItsCheckAndThenAsksForTheReview) {
    SetReview("fails");
    MakeInvitation();
    std::function<void()> pending;
    // The check receives the rest of the rate step as a callback. Holding it in pending freezes
    // the flow between the press and the approval, so the test can show that nothing is opened or
    // closed until it is called.
    invitation->rateCheck = [&](std::function<void()> go) { pending = std::move(go); };
    app.Step();
    manager->GameFinished(1);
    invitation->rateButton->Press();
    app.StepSeconds(1);
    EXPECT_TRUE(invitation->popup->isOpen()) << "waits for the check";
    EXPECT_TRUE(Opened().empty());
    ASSERT_TRUE(pending);
    pending();
    app.StepSeconds(1);
    EXPECT_TRUE(RatePopup::IsShown());
    EXPECT_FALSE(invitation->popup->isOpen());
    ASSERT_EQ(Opened(), std::vector<std::string>{storePage});
    EXPECT_TRUE(links->opened[0].pausedInternally);
}

}  // namespace
