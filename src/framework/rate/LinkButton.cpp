/*
 * Ties OnClick to the button's click from Awake until OnDestroy and passes url to AgeVerification,
 * which handles the opening.
 */
#include "LinkButton.h"

#include "framework/parental/AgeVerification.h"

namespace Quillomar {

void LinkButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, &LinkButton::OnClick);
}

void LinkButton::OnDestroy() {
    if (button) button->onClick.Remove(this, &LinkButton::OnClick);
}

void LinkButton::OnClick() {
    AgeVerification::OpenOutsideLink(url);
}

}  // namespace Quillomar
