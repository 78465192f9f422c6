/*
 * Copies the scene's parameters once, in Start, into the form EventManager takes, so later edits
 * of the scene list do not reach the events. OnDestroy undoes the subscription made by Start, and
 * a tap without an EventManager is dropped.
 */
#include "ButtonTapEvent.h"

#include "engine/util/Log.h"

namespace Quillomar {

void ButtonTapEvent::Start() {
    _parameters.clear();
    for (const auto& p : parameters) _parameters.emplace_back(p.paramName, p.paramValue);
    button_ = GetComponent<engine::Button>();
    if (!button_) {
        engine::Log::Warning("[ButtonTapEvent.Start] {0} has no button: no taps are reported",
                             gameObject()->name());
        return;
    }
    button_->onClick.Add(this, &ButtonTapEvent::OnTap);
}

void ButtonTapEvent::OnDestroy() {
    if (button_) button_->onClick.Remove(this, &ButtonTapEvent::OnTap);
}

void ButtonTapEvent::OnTap() {
    if (auto* events = EventManager::Instance()) events->Send(eventName, _parameters);
}

}  // namespace Quillomar
