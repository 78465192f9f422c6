/*
 * Drives an age check popup through its ten digit keys and watches what a typed birth year leads
 * to: a pass that closes the popup, or a shake and an emptied pad. The fixture wires popup,
 * animator, pad and keys by hand. Actions wait in OnOverAge until a pass runs them or a close
 * drops them, so a test must open the popup before it adds a handler or types. Guarded buttons do
 * that opening themselves when clicked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "framework/parental/AgeVerification.h"
#include "framework/parental/AgeVerificationButton.h"
#include "framework/popups/PopupManager.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

class AgeCheck : public ::testing::Test {
protected:
    testing_support::TestApp app;
    AgeVerification* check = nullptr;
    Popup* popup = nullptr;
    engine::Animator* shaker = nullptr;

    void SetUp() override {
        auto* managerObject = GameObject::Create("PopupManager");
        managerObject->AddComponent<PopupManager>()->popupBackgroundCanvas =
            managerObject->AddComponent<engine::Canvas>();

        auto* go = GameObject::Create("AgeVerification");
        popup = go->AddComponent<Popup>();
        popup->_canvas = go->AddComponent<engine::Canvas>();
        popup->_raycaster = go->AddComponent<engine::GraphicRaycaster>();
        shaker = go->AddComponent<engine::Animator>();
        shaker->AddState({"idle", 1, true, {}});
        shaker->AddState({"shake", 0.4f, false, {}});
        // Any state may enter the shake, and the next transition leads back to idle. Without that
        // way back, one wrong year would leave every later case shaking.
        shaker->AddTransition({engine::AnimatorTransition::kAnyState, "shake", "shake"});
        shaker->AddTransition({"shake", "idle", "", "", true, 1.0f});
        check = go->AddComponent<AgeVerification>();
        check->_popup = popup;
        check->shakeAnimator = shaker;
        check->solution =
            GameObject::Create("Solution", go->transform())->AddComponent<engine::Text>();
        for (int i = 0; i < 10; ++i)
            check->num_buttons.push_back(
                GameObject::Create("Key" + std::to_string(i), go->transform())
                    ->AddComponent<engine::Button>());
        app.Step();
    }

    void Type(const std::string& digits) {
        // A character's distance from '0' is the key's index, so '7' presses num_buttons[7]. Pass
        // digits only, since anything else would index outside the ten keys.
        for (char c : digits) check->num_buttons[c - '0']->onClick.Invoke();
    }
    // Takes the year from the same clock function as the check itself, so the expected ages hold
    // in whatever year the tests run.
    static std::string YearsAgo(int years) {
        return std::to_string(AgeVerification::LocalCalendarYear() - years);
    }
    std::string Entry() const {
        std::string s = check->solution->text();
        // The pad's text may hold spaces as well as digits, so they are removed and comparisons
        // see only what was typed.
        std::erase(s, ' ');
        return s;
    }
    bool Shaking() {
        // The animator needs a frame before its current state shows a shake asked for by the last
        // digit. Calling this therefore moves time on.
        app.Step();
        return shaker->GetCurrentAnimatorStateInfo().IsName("shake");
    }
    // A button whose guarded action counts its runs.
    AgeVerificationButton* Guarded(const std::string& name, int& runs) {
        auto* go = GameObject::Create(name);
        auto* guard = go->AddComponent<AgeVerificationButton>();
        guard->button = go->AddComponent<engine::Button>();
        // The counter is captured by reference, so it must live as long as the guard can still be
        // called.
        guard->onClickAfterAgeVerification.Add([&runs] { ++runs; });
        return guard;
    }
};

TEST_F(AgeCheck, OnlyAFourDigitYearOfAnAgeFromEighteenToOneHundredAndTwentyPasses) {
    struct Case {
        const char* what;
        std::string typed;
        bool passes;
        std::string left;  // what the pad shows afterwards, spaces aside
        bool shakes;
    };
    // Both ends of the range are tried with their nearest neighbours outside it: 18 and 120 pass,
    // 17 and 121 fail. The last case types eight digits in a row, which works only if the fourth
    // wrong digit empties the pad for the fifth.
    const Case cases[] = {
        {"18 years old", YearsAgo(18), true, YearsAgo(18), false},
        {"120 years old", YearsAgo(120), true, YearsAgo(120), false},
        {"17 years old", YearsAgo(17), false, "", true},
        {"121 years old", YearsAgo(121), false, "", true},
        {"three digits wait for the fourth", YearsAgo(30).substr(0, 3), false,
         YearsAgo(30).substr(0, 3), false},
        {"a wrong year, then a right one", YearsAgo(5) + YearsAgo(40), true, YearsAgo(40), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int passes = 0;
        popup->Open();
        EXPECT_EQ(Entry(), "") << "opening clears the pad";
        // Added anew for each case, because a pass or a close empties the list. A handler left
        // over would write to the counter of a finished round.
        check->OnOverAge.Add([&passes] { ++passes; });
        Type(c.typed);
        EXPECT_EQ(passes, c.passes ? 1 : 0);
        EXPECT_EQ(popup->isOpen(), !c.passes);
        EXPECT_EQ(Entry(), c.left);
        EXPECT_EQ(Shaking(), c.shakes);
        popup->Close();
        // One second outlasts the 0.4 second shake, so the next case starts from idle.
        app.StepSeconds(1);
    }
}

TEST_F(AgeCheck, ClosingWithoutPassingDropsThePendingAction) {
    int runs = 0;
    popup->Open();
    check->OnOverAge.Add([&runs] { ++runs; });
    // Two digits are left on the pad, so the empty entry after reopening shows that opening clears
    // it.
    Type("19");
    popup->Close();
    EXPECT_TRUE(check->OnOverAge.empty());
    popup->Open();
    EXPECT_EQ(Entry(), "");
    Type(YearsAgo(30));
    EXPECT_EQ(runs, 0);
}

TEST_F(AgeCheck, APassRunsOnlyTheActionOfTheButtonThatOpenedTheCheck) {
    int firstRuns = 0, secondRuns = 0;
    auto* first = Guarded("First", firstRuns);
    auto* second = Guarded("Second", secondRuns);
    app.Step();
    first->button->onClick.Invoke();
    EXPECT_TRUE(popup->isOpen());
    // Closing here must drop the first button's action. Otherwise the pass below would run both.
    popup->Close();
    second->button->onClick.Invoke();
    Type(YearsAgo(45));
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(check->OnOverAge.empty()) << "a pass leaves no subscriber for the next opening";

    // The second click comes while the check is already open. One pass must still run the action
    // once, taking the count from 1 to 2 and not to 3.
    second->button->onClick.Invoke();
    second->button->onClick.Invoke();
    Type(YearsAgo(45));
    EXPECT_EQ(secondRuns, 2) << "each opening asks again, and runs the action once";
}

TEST_F(AgeCheck, ADestroyedButtonIsNoLongerCalled) {
    int runs = 0;
    auto* guard = Guarded("Gone", runs);
    app.Step();
    guard->button->onClick.Invoke();
    // The guard goes away while its action is pending, and the step lets the destruction take
    // effect before the year is typed.
    engine::Destroy(guard->gameObject());
    app.Step();
    Type(YearsAgo(45));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(popup->isOpen()) << "the check still passes and closes";
}

}  // namespace
