/*
 * Maps the screen's safe insets to anchors on Awake, then compares them each frame and refits when
 * they differ.
 */
#include "SafeArea.h"

#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {

void SafeArea::Awake() {
    Fit();
}

void SafeArea::Update() {
    if (!(Screen::safeInsets() == fitted_)) Fit();
}

void SafeArea::Fit() {
    fitted_ = Screen::safeInsets();
    RectTransform* rect = RectTransform::Of(gameObject());
    // A top inset of 0.05 puts the upper anchor at 0.95.
    rect->SetAnchors({fitted_.left, fitted_.bottom}, {1 - fitted_.right, 1 - fitted_.top});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace engine
