/*
 * Boils the visible state down to one string and times how long it stays the same: Observe
 * rebuilds it through Signature on each call and restarts the clock when it differs.
 */
#include "ProgressWatch.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "framework/popups/PopupManager.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/session/Dentist.h"
#include "platform/ConsentInfo.h"
#include "platform/MobileAds.h"

namespace app {

std::string ProgressWatch::Signature() {
    std::string s = engine::SceneManager::GetActiveScene()->name();
    auto* popups = Quillomar::PopupManager::Instance();
    s += "/p" + std::to_string(popups ? popups->openPopupCount() : 0);
    if (platform::MobileAds::Get().fullScreenAdShowing()) s += "/ad";
    if (platform::ConsentInfo::Get().formShowing()) s += "/form";
    auto* dentist = game::Dentist::Instance();
    auto* mouth = game::Boca::Instance();
    // Without both a session and a mouth, the scene, popups, ad and form are all that can count as
    // change.
    if (!dentist || !mouth) return s;
    s += "/" + std::to_string(int(dentist->CurrentGameState())) + "/";
    // One character per tooth: states 2 and 1 give '0' + 2 * 3 + 1, which is '7'; null teeth add
    // nothing.
    for (auto& tooth : mouth->Dientes())
        if (tooth) s += char('0' + int(tooth->EstadoDiente()) * 3 + int(tooth->EstadoCarie()));
    for (auto& candy : mouth->Gominolas()) s += candy && candy->Dropped() ? 'd' : 'c';
    return s;
}

double ProgressWatch::Observe(double now) {
    std::string signature = Signature();
    // The negative start value makes the first call set the clock, so its wait is 0.
    if (lastChange_ < 0 || signature != signature_) {
        signature_ = std::move(signature);
        lastChange_ = now;
    }
    double waited = now - lastChange_;
    if (waited > longest_) {
        longest_ = waited;
        longestAt_ = signature_;
    }
    return waited;
}

}  // namespace app
