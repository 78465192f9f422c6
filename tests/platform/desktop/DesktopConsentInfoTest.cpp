// The desktop consent SDK: statuses by region, injected errors, the form and the kept answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/io/FileCaps.h"
#include "platform/Device.h"
#include "platform/desktop/DesktopConsentInfo.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace {

using namespace platform;

// Drives the consent object through its callbacks, stepping the app by hand between a request and
// its answer. The objects a test makes share one data folder, so a second `Make()` stands for a
// restart of the game.
class DesktopConsentInfoTest : public ::testing::Test {
protected:
    // An empty profile injects no errors; tests pass a "consent" section to make the update or the
    // form load fail.
    std::unique_ptr<DesktopConsentInfo> Make(nlohmann::json profile = nlohmann::json::object()) {
        return std::make_unique<DesktopConsentInfo>(SandboxProfile::FromJson(profile),
                                                    app.dataDir());
    }
    // Replaces the global device, so tests call it before `Make()` and `Update()`.
    void InRegulatedRegion() {
        Device::Set(std::make_unique<DesktopDevice>("config/devices/regulated-region"));
    }
    // Updates, and returns the error if any; the answer comes in a later frame.
    std::optional<FormError> Update(DesktopConsentInfo& consent) {
        bool answered = false;
        std::optional<FormError> error;
        // The callback writes to locals of this function by reference, so the answer has to arrive
        // within the single step below, before they go out of scope.
        consent.Update({.tagForUnderAgeOfConsent = true}, [&](std::optional<FormError> e) {
            answered = true;
            error = e;
        });
        EXPECT_FALSE(answered) << "never from inside the call";
        app.Step();
        EXPECT_TRUE(answered);
        return error;
    }
    // Returns null when the load fails; the reason is then left in `error`, if the caller passed
    // one.
    std::shared_ptr<ConsentForm> LoadForm(DesktopConsentInfo& consent,
                                          std::optional<FormError>* error = nullptr) {
        std::shared_ptr<ConsentForm> form;
        consent.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
            form = f;
            if (error) *error = e;
        });
        app.Step();
        return form;
    }
    // Shows the form and taps one of its buttons; true when dismissed without an error.
    bool Answer(DesktopConsentInfo& consent, bool allow) {
        auto form = LoadForm(consent);
        EXPECT_TRUE(form);
        // Two levels keep two cases apart: the outer optional is empty until the callback runs,
        // the inner one is empty when it ran without an error. So a form that was never dismissed
        // also returns false.
        std::optional<std::optional<FormError>> dismissed;
        form->Show([&](std::optional<FormError> e) { dismissed = e; });
        // The buttons are looked up only after a step, once the form is showing.
        app.Step();
        EXPECT_TRUE(consent.formShowing());
        auto button = allow ? consent.allowButton() : consent.declineButton();
        pointer.TapScreen(button->center());
        app.Step(2);
        EXPECT_FALSE(consent.formShowing());
        return dismissed && !*dismissed;
    }

    // Declared before the pointer driver, so the app is built first and destroyed last. It also
    // supplies the data folder and the log that the tests inspect.
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;
};

// Both regions start from an empty profile, so the device alone makes the difference. Before the
// first update the status is Unknown, even where consent turns out not to be needed.
TEST_F(DesktopConsentInfoTest, TheRegionDecidesWhetherConsentIsNeeded) {
    auto outside = Make();
    EXPECT_EQ(outside->consentStatus(), UserConsentStatus::Unknown);
    EXPECT_FALSE(Update(*outside));
    EXPECT_EQ(outside->privacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::NotRequired);
    EXPECT_EQ(outside->consentStatus(), UserConsentStatus::NotRequired);
    EXPECT_TRUE(outside->CanRequestAds());

    InRegulatedRegion();
    auto inside = Make();
    EXPECT_FALSE(Update(*inside));
    EXPECT_EQ(inside->privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    EXPECT_EQ(inside->consentStatus(), UserConsentStatus::Required);
    EXPECT_FALSE(inside->CanRequestAds());
}

TEST_F(DesktopConsentInfoTest, TheProfileCanFailTheUpdateOrTheFormLoad) {
    // After a failed update the requirement stays Unknown and ads may not be requested, unlike the
    // successful update outside the region, which allows them.
    for (int code : {2, 3}) {
        auto consent = Make({{"consent", {{"updateError", code}}}});
        auto error = Update(*consent);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, code);
        EXPECT_FALSE(error->message.empty());
        EXPECT_EQ(consent->privacyOptionsRequirementStatus(),
                  PrivacyOptionsRequirementStatus::Unknown);
        EXPECT_FALSE(consent->CanRequestAds());
    }
    // The two failures are independent: here the update succeeds and only the form load reports an
    // error, with a null form.
    auto consent = Make({{"consent", {{"formLoadFails", true}}}});
    EXPECT_FALSE(Update(*consent));
    std::optional<FormError> error;
    EXPECT_FALSE(LoadForm(*consent, &error));
    EXPECT_TRUE(error);
}

// Three objects in turn use the same data folder: the first stores a yes, the second reads it and
// stores a no, the third reads the no. Obtained therefore means only that an answer exists;
// `CanRequestAds()` tells which one.
TEST_F(DesktopConsentInfoTest, AnAllowingAnswerIsKeptAcrossARestart) {
    InRegulatedRegion();
    {
        auto consent = Make();
        Update(*consent);
        EXPECT_TRUE(Answer(*consent, true));
        EXPECT_EQ(consent->consentStatus(), UserConsentStatus::Obtained);
        EXPECT_TRUE(consent->CanRequestAds());
    }
    // The first object is already destroyed here, so its answer cannot come from its own members.
    auto restarted = Make();
    Update(*restarted);
    EXPECT_EQ(restarted->consentStatus(), UserConsentStatus::Obtained);
    EXPECT_TRUE(restarted->CanRequestAds());
    EXPECT_EQ(restarted->privacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::Required)
        << "the parent can still change the answer";

    // Changed through the privacy options, the new answer is kept too; a refusal is an answer,
    // so the parent is not asked again at the next start.
    EXPECT_TRUE(Answer(*restarted, false));
    // The refusal takes effect in the running object at once, before any restart.
    EXPECT_FALSE(restarted->CanRequestAds());
    auto again = Make();
    Update(*again);
    EXPECT_EQ(again->consentStatus(), UserConsentStatus::Obtained);
    EXPECT_FALSE(again->CanRequestAds());
}

// Whatever stands in place of the kept answer (a pipe would hang the start, a device or a huge
// file would exhaust memory, a NUL would hide trailing garbage) is no answer: asked again.
TEST_F(DesktopConsentInfoTest, AnUnreadableStateAsksAgainAndSaysSo) {
    InRegulatedRegion();
    const auto state = app.dataDir() / DesktopConsentInfo::kStateFile;
    // Each entry puts something different at the state path. The NUL case passes its length
    // because a plain C string would end at the NUL: 19 characters of JSON, the NUL and 7 of
    // garbage make 27. `mkfifo` is asserted inside a lambda, which works because the lambda
    // returns void.
    const std::function<void()> plant[] = {
        [&] { std::ofstream(state) << "{not json"; },
        [&] { std::ofstream(state) << std::string("{\"adsAllowed\":true}\0garbage", 27); },
        [&] { ASSERT_EQ(::mkfifo(state.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", state); },
        [&] {
            // This is well-formed JSON with an allowing answer. The padding alone is as long as
            // the cap, so the whole file exceeds it and only its size can disqualify it.
            std::ofstream(state) << R"({"adsAllowed":true, "pad":")"
                                 << std::string(engine::FileCaps::kState, ' ') << "\"}";
        },
    };
    for (size_t i = 0; i < std::size(plant); ++i) {
        SCOPED_TRACE(i);
        // Clears the previous case's leftover; for the symlink this removes the link and not its
        // target. On the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(state);
        plant[i]();
        // Emptied for each case, so the count of 1 below belongs to this case's start alone.
        app.log().Clear();
        auto consent = Make();
        Update(*consent);
        EXPECT_EQ(consent->consentStatus(), UserConsentStatus::Required);
        EXPECT_FALSE(consent->CanRequestAds());
        EXPECT_EQ(app.log().Count("the parent will be asked again"), 1u);
    }
}

TEST_F(DesktopConsentInfoTest, TheFormTakesThePressesWhileItShows) {
    InRegulatedRegion();
    auto consent = Make();
    Update(*consent);
    auto form = LoadForm(*consent);
    bool dismissed = false;
    form->Show([&](std::optional<FormError>) { dismissed = true; });
    app.Step();
    pointer.TapScreen({5, 5});  // outside both buttons
    // The same two steps that `Answer()` allows for a tap on a button to close the form, so a
    // dismissal would have shown by now.
    app.Step(2);
    EXPECT_TRUE(consent->formShowing());
    EXPECT_FALSE(dismissed);
    EXPECT_TRUE(consent->allowButton()->width >= 200) << "big enough for a parent's finger";
}

}  // namespace
