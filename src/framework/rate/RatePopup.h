#pragma once
// The rating invitation, scheduled like the other remote popups until it is answered: rating
// or "do not ask again" sets "RateShown", and from then on it never takes part again.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/popups/RemoteConfigPopup.h"

namespace Quillomar {

class RatePopup : public RemoteConfigPopup {
public:
    static constexpr std::string_view kRateShown = "RateShown";

    // Scene data.
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> notShowAgainButton;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    // Runs the rate step once it may go ahead (a grown-up confirmed); unset runs it at once.
    std::function<void(std::function<void()> rate)> rateCheck;
    void Validate() const override;

    static bool IsShown();
    // What the rate button does: the rate step, through `rateCheck`.
    void RateRequested();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Rate();
    void CloseForever();
    void CloseForNow();
};

}  // namespace Quillomar
