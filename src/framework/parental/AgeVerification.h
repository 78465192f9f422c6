#pragma once
// The parents' age check: a popup with a number pad on which an adult types a birth year. A
// four-digit year giving an age from MIN_AGE_YEARS to MAX_AGE_YEARS passes and raises OnOverAge
// once; any other fourth digit shakes the pad and clears it. Subscriptions last one opening:
// closing the popup, passed or not, drops every subscriber.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/foundation/Singleton.h"
#include "framework/popups/Popup.h"

namespace Quillomar {

class AgeVerification : public Singleton<AgeVerification> {
public:
    static constexpr int32_t MIN_AGE_YEARS = 18;
    static constexpr int32_t MAX_AGE_YEARS = 120;

    // Scene data.
    engine::Ref<Popup> _popup;
    engine::Ref<engine::Text> solution;
    engine::Ref<engine::Animator> shakeAnimator;
    std::vector<engine::Ref<engine::Button>> num_buttons;  // position i types the digit i
    void Validate() const override;

    engine::Event<> OnOverAge;

    Popup* popup() const { return _popup.get(); }
    void PutChar(int digit);

    // Opens the check for a way out of the app: `step` runs after a pass of this opening, and a
    // later Ask replaces a step still waiting. Without the check, nothing runs.
    static void Ask(std::function<void()> step);
    // Every way out of the app to an address: after a pass, the ads are told the coming absence
    // is the app's own and the address goes to the system.
    static void OpenOutsideLink(const std::string& url);

    // The calendar year of the device's local date, which the age is counted from.
    static int32_t LocalCalendarYear();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ClearSolution();
    void DropSubscribers() { OnOverAge.Clear(); }

    engine::EventToken asked_;
};

}  // namespace Quillomar
