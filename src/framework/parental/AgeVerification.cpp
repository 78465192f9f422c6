/*
 * Builds a birth year from number pad taps and judges it after each digit; the entry lives only in
 * the text on screen. Ask puts one step on OnOverAge and opens the popup, and a passing year in
 * PutChar closes the popup and then runs the subscribers. The popup's own events tie the state to
 * one opening: opening clears the entry, closing clears OnOverAge.
 */
#include "AgeVerification.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string>

#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "platform/Links.h"

namespace Quillomar {

int32_t AgeVerification::LocalCalendarYear() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

void AgeVerification::Start() {
    for (size_t i = 0; i < num_buttons.size(); ++i) {
        // An empty slot still counts as a position, so the buttons after it keep their digits.
        if (!num_buttons[i]) continue;
        int digit = int(i);
        num_buttons[i]->onClick.Add([this, digit] { PutChar(digit); });
    }
    if (!_popup) return;
    _popup->OnOpen.Add(this, &AgeVerification::ClearSolution);
    _popup->OnClose.Add(this, &AgeVerification::DropSubscribers);
}

void AgeVerification::OnDestroy() {
    if (!_popup) return;
    _popup->OnOpen.Remove(this, &AgeVerification::ClearSolution);
    _popup->OnClose.Remove(this, &AgeVerification::DropSubscribers);
}

void AgeVerification::ClearSolution() {
    if (solution) solution->SetText("");
}

// The digits are shown spaced apart; the spaces are not part of the entry.
void AgeVerification::PutChar(int digit) {
    if (!solution) return;
    std::string shown = solution->text();
    if (!shown.empty()) shown += ' ';
    shown += char('0' + digit % 10);
    solution->SetText(shown);

    std::string entry = shown;
    std::erase(entry, ' ');
    if (entry.find('_') != std::string::npos) return;
    int32_t year = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), year);
    // With the local year 2025, 1990 gives 35 and passes, while 2015 gives 10 and fails on its
    // fourth digit. A shorter entry such as 199 gives 1826, far above the maximum, so it neither
    // passes nor clears.
    int32_t age = LocalCalendarYear() - year;
    if (age >= MIN_AGE_YEARS && age <= MAX_AGE_YEARS) {
        // A copy, because closing the popup clears OnOverAge before the subscribers have run.
        engine::Event<> passed = OnOverAge;
        if (_popup) _popup->Close();
        // Closing drops them; so does a close the stack holds back, and a missing popup.
        if (!_popup || _popup->closing()) DropSubscribers();
        passed.Invoke();
    } else if (entry.size() > 3) {
        if (shakeAnimator) shakeAnimator->SetTrigger("shake");
        ClearSolution();
    }
}

void AgeVerification::Ask(std::function<void()> step) {
    AgeVerification* check = Instance();
    if (!check || !check->popup()) {
        // Without the check the way out stays closed.
        engine::Log::Warning("[AgeVerification.Ask] no age check");
        return;
    }
    check->OnOverAge.Remove(check->asked_);
    check->asked_ = check->OnOverAge.Add(std::move(step));
    check->ClearSolution();  // each way out starts from an empty entry
    check->popup()->Open();
}

void AgeVerification::OpenOutsideLink(const std::string& url) {
    // The address is captured by value, since the step runs after this call has returned.
    Ask([url] {
        if (AdsManager* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
        platform::Links::Get().Open(url);
    });
}

void AgeVerification::Validate() const {
    Require(_popup, "_popup");
    Require(solution, "solution");
    Require(shakeAnimator, "shakeAnimator");
    RequireItems(num_buttons, "num_buttons");
}

}  // namespace Quillomar
