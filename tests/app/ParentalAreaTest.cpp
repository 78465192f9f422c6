// The parents' area and the other ways out of the menu behind the age check, and what the monkey
// player makes of them.
#include <string>
#include <vector>

#include "AppFlow.h"
#include "app/Monkey.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsManager.h"
#include "framework/parental/ParentalPanel.h"
#include "framework/popups/Popup.h"
#include "framework/rate/RatePopup.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/JsonLines.h"

namespace app_flow {
namespace {

using Quillomar::ParentalPanel;

class ParentalArea : public AppFlow {
protected:
    // Taps through the age check and returns the open panel. Null means that the check was not
    // passed, no panel was found or the first one is closed, so callers assert on it before use.
    ParentalPanel* OpenArea() {
        TapUi("Parents");
        app.Step();
        if (!PassAgeCheck()) return nullptr;
        auto panels = engine::FindObjectsOfType<ParentalPanel>();
        return panels.empty() || !panels.front()->popup->isOpen() ? nullptr : panels.front();
    }
    // Rereads the whole links file on each call and returns its addresses in file order. The list
    // is cumulative, so tests compare it with everything opened so far.
    std::vector<std::string> Opened() {
        std::vector<std::string> addresses;
        for (auto& line :
             testing_support::ReadJsonLines(app.dataDir() / platform::DesktopLinks::kLinksFile))
            addresses.push_back(line["address"].get<std::string>());
        return addresses;
    }
    // Finds the button beneath a named cell, as the cell itself need not be the thing to tap. Null
    // when the cell or its button is missing.
    static GameObject* ButtonIn(const std::string& cell) {
        GameObject* go = GameObject::Find(cell);
        auto* button = go ? go->GetComponentInChildren<engine::Button>() : nullptr;
        return button ? button->gameObject() : nullptr;
    }
};

TEST_F(ParentalArea, EveryLinkMarksTheAppPausedAndOpensItsAddress) {
    ASSERT_TRUE(ReachMenu());
    ParentalPanel* area = OpenArea();
    ASSERT_NE(area, nullptr);
    auto* ads = Quillomar::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    const std::string storePage =
        "https://play.google.com/store/apps/details?id=" + platform::Device::Get().facts().appId;
    // Pairs each cell with the address it must open. Most addresses come from the panel's own
    // fields, so this checks which button leads where, not the wording of the addresses.
    const std::pair<const char*, std::string> links[] = {
        {"MoreGames", area->URL_MORE_Android},   {"Website", area->URL_ORBENO},
        {"Privacy", area->URL_PRIVACY},          {"Rate", storePage},
        {"Social_instagram", area->RRSS_URL[0]}, {"Social_tiktok", area->RRSS_URL[1]},
        {"Social_facebook", area->RRSS_URL[2]},  {"Social_twitter", area->RRSS_URL[3]},
    };
    std::vector<std::string> expected;
    for (const auto& [button, address] : links) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(platform::Links::IsWebOrStoreAddress(address)) << address;
        // Cleared each round, otherwise the mark left by the previous link would satisfy the check
        // without this tap doing anything.
        ads->UnsetAppPausedInternally();
        TapUi(ButtonIn(button));
        EXPECT_TRUE(ads->appPausedInternally());
        expected.push_back(address);
        // Rating asks the store's review flow first, which answers a few frames later.
        EXPECT_TRUE(app.StepUntil([&] { return Opened().size() >= expected.size(); }, 5));
        // The wait above also ends when too many addresses arrive; comparing the full list catches
        // a link opened twice or out of order. In the third round it must hold exactly the first
        // three.
        EXPECT_EQ(Opened(), expected);
    }
    EXPECT_TRUE(area->popup->isOpen()) << "the area stays open for the next link";
}

TEST_F(ParentalArea, TheLockButtonOpensNothingUntilTheAgeCheckPasses) {
    ASSERT_TRUE(ReachMenu());
    TapUi("Parents");
    app.Step();
    auto* check = Quillomar::AgeVerification::Instance();
    ASSERT_TRUE(check->popup()->isOpen());
    // Nine years back from the current year, so the age typed stays a child's whenever the test
    // runs.
    TypeYear(Quillomar::AgeVerification::LocalCalendarYear() - 9);
    app.StepSeconds(1);
    EXPECT_TRUE(check->popup()->isOpen()) << "a child's year shakes and clears";
    TapUi("Close");
    app.Step();
    EXPECT_FALSE(check->popup()->isOpen());
    auto panels = engine::FindObjectsOfType<ParentalPanel>();
    // The panel exists even while closed, so its presence proves nothing and the popup's state has
    // to be asked.
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_FALSE(panels.front()->popup->isOpen());
    EXPECT_TRUE(Opened().empty());
}

// The back key's exit question: a toddler's tap on the yes answer must not close the game.
TEST_F(ParentalArea, LeavingFromTheExitQuestionTakesAGrownUp) {
    ASSERT_TRUE(ReachMenu());
    // Press and release get a step each, so the key is seen going down before it comes up.
    engine::Input::QueueKeyDown(engine::Key::Escape);
    app.Step();
    engine::Input::QueueKeyUp(engine::Key::Escape);
    app.Step();
    TapUi("Yes");
    app.Step();
    // The yes answer alone must not ask for a quit; the request appears only once the age check
    // that follows is passed.
    EXPECT_FALSE(engine::Engine::Get().quitRequested());
    ASSERT_TRUE(PassAgeCheck());
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
}

// The rating invitation is for the grown-up beside the child: its rate button leads to the store
// only through the age check.
TEST_F(ParentalArea, TheRatingInvitationRatesOnlyAfterTheAgeCheck) {
    ASSERT_TRUE(ReachMenu());
    auto invitations = engine::FindObjectsOfType<Quillomar::RatePopup>();
    ASSERT_EQ(invitations.size(), 1u);
    Quillomar::Popup* popup = invitations[0]->popup.get();
    // Opened directly, so the test does not depend on when the app would show the invitation by
    // itself.
    popup->Open();
    app.StepSeconds(0.5);
    GameObject* rate = nullptr;
    // Searches only inside this popup, because the parents' area has a cell called "Rate" as well.
    for (auto* button : popup->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == "Rate") rate = button->gameObject();
    ASSERT_NE(rate, nullptr);
    TapUi(rate);
    app.StepSeconds(1);
    EXPECT_TRUE(Opened().empty());
    ASSERT_TRUE(PassAgeCheck());
    EXPECT_TRUE(app.StepUntil([&] { return !Opened().empty(); }, 5));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                                 platform::Device::Get().facts().appId});
}

// The monkey's count comes from the real events: a link from the parents' area passed the age
// check, an address opened any other way did not.
TEST_F(ParentalArea, TheMonkeyTellsALinkBehindTheAgeCheckFromOneWithout) {
    auto* go = GameObject::Create("Monkey");
    // The monkey is created before the first scene is reached and has to outlive the scene changes
    // to count from the start. It does not play, and the huge time limit keeps it watching
    // throughout.
    engine::DontDestroyOnLoad(go);
    auto* monkey = go->AddComponent<app::Monkey>();
    monkey->plays = false;
    monkey->seconds = 1e6;
    ASSERT_TRUE(ReachMenu());
    TapUi("Parents");  // a first opening, left without passing
    app.Step();
    TapUi("Close");
    app.Step();
    ParentalPanel* area = OpenArea();
    ASSERT_NE(area, nullptr);
    TapUi(ButtonIn("Privacy"));
    // Closes the area first, so the next address is opened with no parents' area showing.
    area->closeButton->onClick.Invoke();
    app.Step();
    platform::Links::Get().Open("https://elsewhere.example/");
    const auto& report = monkey->report();
    // Two openings, one abandoned with Close and one passed by OpenArea.
    EXPECT_EQ(report.ageChecksOpened, 2);
    EXPECT_EQ(report.ageChecksPassed, 1);
    ASSERT_EQ(report.addresses.size(), 2u);
    EXPECT_TRUE(report.addresses[0].afterAgeCheck);
    EXPECT_FALSE(report.addresses[1].afterAgeCheck);
    // Of the two addresses, Privacy came after the check and the direct one did not, which leaves
    // one unguarded.
    EXPECT_EQ(report.unguarded(), 1);
    EXPECT_TRUE(report.scenes.contains("CharacterSelection"));
    EXPECT_GE(report.popups, 3) << "the age check twice and the parents' area";
}

}  // namespace
}  // namespace app_flow
