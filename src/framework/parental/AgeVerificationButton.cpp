#include "AgeVerificationButton.h"

#include "AgeVerification.h"
#include "engine/util/Log.h"

namespace Quillomar {

void AgeVerificationButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, &AgeVerificationButton::OpenAgeVerification);
}

void AgeVerificationButton::OpenAgeVerification() {
    AgeVerification* check = AgeVerification::Instance();
    if (!check || !check->popup()) {
        // Without the check the guarded action stays out of reach.
        engine::Log::Warning("[AgeVerificationButton.OpenAgeVerification] no age check");
        return;
    }
    // One pending action per button, however often it is pressed before the check opens.
    check->OnOverAge.Remove(this, &AgeVerificationButton::OnAgeVerified);
    check->OnOverAge.Add(this, &AgeVerificationButton::OnAgeVerified);
    check->popup()->Open();
}

void AgeVerificationButton::OnAgeVerified() {
    if (AgeVerification* check = AgeVerification::Instance())
        check->OnOverAge.Remove(this, &AgeVerificationButton::OnAgeVerified);
    onClickAfterAgeVerification.Invoke();
}

void AgeVerificationButton::OnDestroy() {
    if (AgeVerification* check = AgeVerification::Instance())
        check->OnOverAge.Remove(this, &AgeVerificationButton::OnAgeVerified);
}

}  // namespace Quillomar
