/*
 * Decides at start whether the button's object shows; failing that, hides it and lets the consent
 * manager's pass event decide again. Awake has to find the button first, because EnableButton,
 * which Start may call directly, hooks the tap to it.
 */
#include "ModifyConsentButton.h"

#include "ConsentManager.h"
#include "engine/util/Log.h"

namespace Quillomar {

void ModifyConsentButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void ModifyConsentButton::Start() {
    ConsentManager* consent = ConsentManager::Instance();
    if (consent && consent->isConsentFormModificationEnabled()) {
        EnableButton();
        return;
    }
    gameObject()->SetActive(false);
    if (consent)
        consent->OnInitializationPass.Add(this, &ModifyConsentButton::EnableButton);
    else
        engine::Log::Warning(
            "[ModifyConsentButton.Start] no ConsentManager: the button stays hidden");
}

void ModifyConsentButton::EnableButton() {
    ConsentManager* consent = ConsentManager::Instance();
    if (!consent) return;
    // Unsubscribing before the check makes the wait one-shot whichever way the check goes, so a
    // repeated event cannot add the tap handler twice.
    consent->OnInitializationPass.Remove(this, &ModifyConsentButton::EnableButton);
    if (!consent->isConsentFormModificationEnabled()) return;
    gameObject()->SetActive(true);
    if (_button) _button->onClick.Add(this, &ModifyConsentButton::OnClick);
}

void ModifyConsentButton::OnClick() {
    if (ConsentManager* consent = ConsentManager::Instance()) consent->ShowConsentForm();
}

void ModifyConsentButton::OnDestroy() {
    if (ConsentManager* consent = ConsentManager::Instance())
        consent->OnInitializationPass.Remove(this, &ModifyConsentButton::EnableButton);
}

}  // namespace Quillomar
