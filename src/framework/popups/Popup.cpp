/*
 * Holds a popup's open and closing state, while the manager's stack decides when its actions run.
 * Open and Close run them at once if Push or Pop returns true; otherwise they wait for a call to
 * EndOpenActions or EndCloseActions.
 */
#include "Popup.h"

#include "PopupManager.h"
#include "engine/util/Log.h"

namespace Quillomar {

using engine::Log;

void Popup::Open() {
    if (_isOpen) return;
    Log::Info("[Popup.Open] name = " + gameObject()->name());
    _isOpen = true;
    PopupManager* manager = PopupManager::Required();
    if (!manager) return;
    if (manager->Push(this)) EndOpenActions();
}

void Popup::Close() {
    if (!_isOpen) return;
    Log::Info("[Popup.Close] name = " + gameObject()->name());
    _isOpen = false;
    PopupManager* manager = PopupManager::Instance();
    if (manager && !manager->Pop(this)) {
        // Stays set until EndCloseActions, so callers can tell a held-back close from a finished
        // one.
        _closing = true;
        Log::Warning("[Popup] WARNING: trying to close but not in top of the popup stack");
        return;
    }
    EndCloseActions();
}

bool Popup::IsOnTop() const {
    PopupManager* manager = PopupManager::Instance();
    return manager && manager->IsOnTop(this);
}

void Popup::SetCanvasOrder(int order) {
    if (_canvas) _canvas->sortingOrder = order;
}

void Popup::SetInteractuable(bool on) {
    if (_raycaster) _raycaster->SetEnabled(on);
}

void Popup::EndOpenActions() {
    OpenAnimation();
    OnOpen.Invoke();
}

void Popup::EndCloseActions() {
    // Lowered before the subscribers run, so they see the close as finished.
    _closing = false;
    CloseAnimation();
    OnClose.Invoke();
}

void Popup::Validate() const {
    Require(_canvas, "_canvas");
    Require(_raycaster, "_raycaster");
}

}  // namespace Quillomar
