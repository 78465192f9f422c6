/*
 * Drives the consent flow of a ConsentManager against a scripted consent SDK, from the information
 * update through the form to the final status. Each test builds a rig with MakeRig, sets the SDK's
 * answers before the first frame and then steps the app, so that the flow reads them. A form that
 * is shown stays open until the test calls its onDismissed, which lets the status be checked both
 * while the user is deciding and afterwards. The privacy button runs on the same rig, because
 * whether it shows and what a tap does depend on how far the flow has come.
 */
#include <gtest/gtest.h>

#include <string>

#include "AdsRig.h"
#include "engine/ui/Button.h"
#include "framework/ads/ModifyConsentButton.h"

using namespace Quillomar;
using ads_test::AdsRig;
using platform::PrivacyOptionsRequirementStatus;
using platform::UserConsentStatus;

namespace {

class ConsentManagerTest : public ::testing::Test {
protected:
    // The consent manager starts by itself; the ads manager waits for it elsewhere.
    AdsRig& MakeRig(PrivacyOptionsRequirementStatus privacy, UserConsentStatus consent,
                    bool manualShow = false) {
        // emplace destroys the previous rig before it builds the next, and that destructor
        // destroys the old objects and steps the app. The tests that loop over cases rely on this:
        // the old consent manager is gone before the new one wakes. The answers below are set
        // after the rig is awake but before the app is stepped, which is early enough for the
        // flow.
        rig.emplace(app, ads_test::RigOptions{.consentStartsItself = true, .withManager = false});
        sdk().privacy = privacy;
        sdk().consent = consent;
        rig->consent->m_manualConsentShow = manualShow;
        return *rig;
    }
    // Looks the SDK up through the current rig on each call, so after another MakeRig it yields
    // the new one, whose recorded updates and forms start empty.
    ads_test::ScriptedConsentInfo& sdk() { return *rig->sdks->consent; }
    InitializationStatus status() { return rig->consent->initializationStatus(); }
    engine::Button* MakeButton() {
        auto* go = engine::GameObject::Create("PrivacyOptions");
        auto* button = go->AddComponent<engine::Button>();
        go->AddComponent<ModifyConsentButton>();
        return button;
    }

    // Declared before the rig so that it outlives it: the rig's destructor still steps the app.
    testing_support::TestApp app;
    std::optional<AdsRig> rig;
};

TEST_F(ConsentManagerTest, AUserOutsideAnyRegulatedRegionPassesWithoutAForm) {
    MakeRig(PrivacyOptionsRequirementStatus::NotRequired, UserConsentStatus::NotRequired);
    engine::Button* button = MakeButton();
    app.Step(3);

    EXPECT_EQ(status(), InitializationStatus::PASS);
    ASSERT_EQ(sdk().updates.size(), 1u);
    EXPECT_TRUE(sdk().updates[0].tagForUnderAgeOfConsent) << "a children's app asks so";
    // at(0) needs a form to have been loaded, yet it was not shown: loading alone asks the user
    // nothing.
    EXPECT_EQ(sdk().forms.at(0)->shows, 0);
    EXPECT_FALSE(rig->consent->isUserUnderGDPR());
    EXPECT_FALSE(rig->consent->isConsentFormModificationEnabled());
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "no privacy options to offer";
    for (const char* line : {"Consent info updated", "PrivacyOptionsRequirementStatus: NotRequired",
                             "[AdsManager] ConsentStatus = NotRequired"})
        EXPECT_TRUE(app.log().Contains(line)) << line;
}

// The button needs two things, a flow that has passed and privacy options that are required. Here
// it is hidden after one frame and back after three; in the test above the flow passes too, but
// NotRequired keeps it hidden.
TEST_F(ConsentManagerTest, ConsentGivenEarlierPassesAndOffersThePrivacyOptions) {
    MakeRig(PrivacyOptionsRequirementStatus::Required, UserConsentStatus::Obtained);
    engine::Button* button = MakeButton();
    app.Step();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden until the flow has passed";
    app.Step(2);

    EXPECT_EQ(status(), InitializationStatus::PASS);
    EXPECT_EQ(sdk().forms.at(0)->shows, 0);
    EXPECT_TRUE(rig->consent->isUserUnderGDPR());
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(app.log().Contains("[AdsManager] ConsentStatus = Obtained"));
}

TEST_F(ConsentManagerTest, AManualShowWaitsForTheAppsGoAhead) {
    MakeRig(PrivacyOptionsRequirementStatus::Required, UserConsentStatus::Required, true);
    app.Step(5);
    EXPECT_EQ(status(), InitializationStatus::PENDING);
    ASSERT_EQ(sdk().forms.size(), 1u);
    auto form = sdk().forms[0];
    EXPECT_EQ(form->shows, 0);

    // Shows the loaded form within the call: no frame is stepped before the checks below.
    rig->consent->ManualConsentFormToInitialize();
    EXPECT_TRUE(app.log().Contains("[ConsentManager] Manual Consent Initialization"));
    ASSERT_EQ(form->shows, 1);
    EXPECT_EQ(status(), InitializationStatus::PENDING);
    // The status settles inside the callback as well, so PASS is expected without another frame.
    form->onDismissed(std::nullopt);
    EXPECT_EQ(status(), InitializationStatus::PASS);
}

TEST_F(ConsentManagerTest, AGoAheadGivenBeforeTheFormArrivesShowsItOnArrival) {
    MakeRig(PrivacyOptionsRequirementStatus::Required, UserConsentStatus::Required, true);
    // No frame has run yet, so there is no form to show. The go-ahead has to be remembered until
    // the load answers, or the form would wait for a second one.
    rig->consent->ManualConsentFormToInitialize();
    app.Step(3);
    ASSERT_EQ(sdk().forms.size(), 1u);
    EXPECT_EQ(sdk().forms[0]->shows, 1);
}

TEST_F(ConsentManagerTest, UpdateErrorsPassOnlyForAPublishersMisconfiguration) {
    struct Case {
        int code;
        const char* verdict;
        InitializationStatus status;
    };
    // The code alone decides: 3 ends in PASS although no consent information came, 2 ends in FAIL.
    // The verdicts are compared whole, so their spelling has to match the logged text exactly.
    const Case cases[] = {
        {3, "Error 3: Publishers misconfig. Initialize Ad System", InitializationStatus::PASS},
        {2, "Error 2: Unkown", InitializationStatus::FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        app.log().Clear();
        MakeRig(PrivacyOptionsRequirementStatus::NotRequired, UserConsentStatus::NotRequired);
        sdk().updateErrors.push_back({c.code, "boom"});
        // Two frames let the update fail but end well before the two-second retry, so the status
        // is that of the first attempt.
        app.Step(2);
        EXPECT_EQ(status(), c.status);
        // Without an answer nothing is consented, and the user counts as under age.
        EXPECT_FALSE(rig->consent->adsConsented());
        EXPECT_EQ(rig->consent->isUserUnderGDPR(), c.code == 3);
        const auto errors = app.log().texts(engine::LogLevel::Error);
        auto first =
            std::find(errors.begin(), errors.end(),
                      "Error updating consent info. Error code: " + std::to_string(c.code) +
                          ". Error msg:boom");
        // Both assertions guard the dereference below: the first line must exist, and it must not
        // be the last error. The verdict has to follow it directly, with no other error logged in
        // between.
        ASSERT_NE(first, errors.end());
        ASSERT_NE(std::next(first), errors.end());
        EXPECT_EQ(*std::next(first), c.verdict);
        EXPECT_TRUE(sdk().forms.empty());
    }
}

TEST_F(ConsentManagerTest, AFailedUpdateRetriesTheWholeFlowAfterTwoSeconds) {
    MakeRig(PrivacyOptionsRequirementStatus::NotRequired, UserConsentStatus::NotRequired);
    // Only one error is queued, so the second attempt gets the normal answer and can pass.
    sdk().updateErrors.push_back({2, "offline"});
    app.Step(2);
    ASSERT_EQ(status(), InitializationStatus::FAIL);
    // 1.9 seconds stay short of the delay; the further 0.2 make 2.1 and cross it. A changed delay
    // would break one of the two counts.
    app.StepSeconds(1.9);
    EXPECT_EQ(sdk().updates.size(), 1u);
    app.StepSeconds(0.2);
    EXPECT_EQ(sdk().updates.size(), 2u);
    app.Step(2);
    EXPECT_EQ(status(), InitializationStatus::PASS);
}

// Consent still to be asked for: the outcome hangs on the form.
TEST_F(ConsentManagerTest, TheStartupFormDecidesWhenConsentIsNeeded) {
    struct Case {
        const char* name;
        bool formAvailable;
        bool dismissalError;
        bool canRequestAds;
        InitializationStatus status;
    };
    // Each row differs from "answered" in what it tests. A refusal leaves the status PENDING, not
    // FAIL, because the user did answer. The "dismissal error" row allows ads, so its FAIL can
    // come only from the error.
    const Case cases[] = {
        {"answered", true, false, true, InitializationStatus::PASS},
        {"ads refused", true, false, false, InitializationStatus::PENDING},
        {"dismissal error", true, true, true, InitializationStatus::FAIL},
        {"no form", false, false, true, InitializationStatus::FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.log().Clear();
        MakeRig(PrivacyOptionsRequirementStatus::Required, UserConsentStatus::Required);
        sdk().formAvailable = c.formAvailable;
        if (!c.formAvailable) sdk().formError = platform::FormError{1, "no form"};
        sdk().canRequestAds = c.canRequestAds;
        app.Step(3);
        if (c.formAvailable) {
            auto form = sdk().forms.at(0);
            ASSERT_EQ(form->shows, 1) << "shown by itself without a manual show";
            EXPECT_EQ(status(), InitializationStatus::PENDING);
            form->onDismissed(c.dismissalError ? std::optional<platform::FormError>({4, "closed"})
                                               : std::nullopt);
        }
        // Without a form there is nothing to dismiss, so that row has already failed during the
        // three frames above.
        EXPECT_EQ(status(), c.status);
        // A form that cannot load and a form dismissed with an error share this log prefix; a
        // plain refusal must not log it.
        EXPECT_EQ(app.log().Contains("Error loading consent form. Error code: "),
                  c.dismissalError || !c.formAvailable);
    }
}

// A refusal, given now or kept from an earlier start, is an answer: no error, no retry; the
// privacy options can still allow ads, and then the flow passes.
TEST_F(ConsentManagerTest, ARefusalIsAnAnswerThatThePrivacyOptionsCanChange) {
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "refused at an earlier start" : "refused on the form");
        app.log().Clear();
        MakeRig(PrivacyOptionsRequirementStatus::Required,
                earlier ? UserConsentStatus::Obtained : UserConsentStatus::Required);
        sdk().canRequestAds = false;
        int refusals = 0;
        // Added before the first frame, since an earlier refusal is reported during start-up,
        // without a form being dismissed.
        rig->consent->OnConsentRefused.Add([&] { ++refusals; });
        app.Step(3);
        if (!earlier) sdk().forms.at(0)->onDismissed(std::nullopt);
        // Ten times the retry delay: a refusal handled as a failure would have asked for more
        // updates by now.
        app.StepSeconds(20);

        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(status(), InitializationStatus::PENDING);
        EXPECT_TRUE(rig->consent->consentRefused());
        EXPECT_FALSE(rig->consent->adsConsented());
        EXPECT_EQ(sdk().updates.size(), 1u) << "not retried";
        EXPECT_TRUE(app.log().texts(engine::LogLevel::Error).empty());
        EXPECT_TRUE(app.log().Contains(
            "[ConsentManager.ConsentAnswered] ads are not allowed: none until the privacy options "
            "allow them"));

        sdk().canRequestAds = true;
        // Only the SDK's answer has changed so far; the status moves when this form is dismissed
        // and the answer is read again.
        rig->consent->ShowConsentForm();
        app.Step();
        sdk().forms.back()->onDismissed(std::nullopt);
        EXPECT_EQ(status(), InitializationStatus::PASS);
        EXPECT_TRUE(rig->consent->adsConsented());
    }
}

TEST_F(ConsentManagerTest, ThePrivacyButtonTappedTwiceLoadsOneFormAndShowsItTwice) {
    MakeRig(PrivacyOptionsRequirementStatus::Required, UserConsentStatus::Obtained);
    engine::Button* button = MakeButton();
    app.Step(3);
    ASSERT_TRUE(button->gameObject()->activeSelf());
    ASSERT_EQ(sdk().forms.size(), 1u) << "the start-up form, not kept once consent is given";

    button->Press();
    app.Step();
    ASSERT_EQ(sdk().forms.size(), 2u);
    auto form = sdk().forms[1];
    EXPECT_EQ(form->shows, 1);
    // Even an error here leaves the passed status alone, unlike an error on the start-up form. The
    // form also stays usable for the next tap.
    form->onDismissed(platform::FormError{5, "dismissed"});
    EXPECT_EQ(status(), InitializationStatus::PASS) << "privacy options change no start-up";

    button->Press();
    app.Step();
    // Still two forms, now with two shows on the second: the loaded form is used again rather than
    // replaced.
    EXPECT_EQ(sdk().forms.size(), 2u);
    EXPECT_EQ(form->shows, 2);
}

}  // namespace
