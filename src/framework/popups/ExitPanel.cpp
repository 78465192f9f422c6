/*
 * Opens its confirmation popup on Escape and wires the buttons that quit or close it.
 */
#include "ExitPanel.h"

#include "PopupManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace Quillomar {

void ExitPanel::Awake() {
    if (exitButton) exitButton->onClick.Add(this, &ExitPanel::Quit);
    for (auto& b : closeButtons)
        if (b) b->onClick.Add(this, &ExitPanel::ClosePopup);
}

void ExitPanel::Quit() {
    engine::Engine::Get().Quit();
}

void ExitPanel::ClosePopup() {
    if (_popup) _popup->Close();
}

void ExitPanel::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape) && prevFrameWithPopupsClosed && _popup)
        _popup->Open();
    // Sampled after the key test, so an Escape that has just closed the last popup still meets
    // last frame's false.
    prevFrameWithPopupsClosed = !PopupManager::AnyPopupOpen();
}

void ExitPanel::Validate() const {
    Require(_popup, "_popup");
    RequireItems(closeButtons, "closeButtons");
}

}  // namespace Quillomar
