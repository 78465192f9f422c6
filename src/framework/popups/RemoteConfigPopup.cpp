/*
 * Joins a popup to the manager's remote schedule and reports its openings when the manager has
 * events switched on. The moment behind an opening is left in _lastMoment beforehand; SendEvent,
 * hooked to the popup's OnOpen, sends its name and resets it.
 */
#include "RemoteConfigPopup.h"

#include <array>

#include "RemoteConfigPopupsManager.h"
#include "engine/util/Log.h"
#include "framework/events/EventManager.h"

namespace Quillomar {

using engine::Log;

namespace {
// Indexed by the GameMoment value, so the order has to follow the enum: game_finish is 1 and finds
// "game_finish".
constexpr std::array<std::string_view, RemoteConfigPopup::kMomentCount> kMomentNames{
    "start_app", "game_finish", "back_to_menu", "after_ad", "before_ad"};
}  // namespace

std::string_view RemoteConfigPopup::MomentName(GameMoment moment) {
    int index = int(moment);
    // The value none is -1 and Count is 5, so both fall outside the table and give "none".
    return index >= 0 && index < kMomentCount ? kMomentNames[index] : "none";
}

std::optional<RemoteConfigPopup::GameMoment> RemoteConfigPopup::ParseMoment(std::string_view name) {
    for (int i = 0; i < kMomentCount; ++i)
        if (kMomentNames[i] == name) return GameMoment(i);
    return std::nullopt;
}

void RemoteConfigPopup::Awake() {
    auto* manager = RemoteConfigPopupsManager::Required();
    if (!popup || !manager) return;
    popup->OnOpen.Add(this, &RemoteConfigPopup::SendEvent);
    manager->Join(this);
}

void RemoteConfigPopup::OnDestroy() {
    if (auto* manager = RemoteConfigPopupsManager::Instance()) manager->Leave(this);
}

void RemoteConfigPopup::UnsubscribeToEvents() {
    if (auto* manager = RemoteConfigPopupsManager::Instance()) manager->UnsubscribeToEvents(this);
}

void RemoteConfigPopup::SendEvent() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (manager && manager->sendEvents()) {
        if (auto* events = EventManager::Instance())
            events->Send(RemoteConfigPopupsManager::EVENT_NAME,
                         {{RemoteConfigPopupsManager::POPUPID_PARAM_NAME, popupName},
                          {RemoteConfigPopupsManager::MOMENT_PARAM_NAME,
                           std::string(MomentName(_lastMoment))}});
    }
    // Reset even when nothing was sent, so a later opening without a moment reports "none" and not
    // an old one.
    _lastMoment = GameMoment::none;
}

void RemoteConfigPopup::Validate() const {
    Require(popup, "popup");
    Require(popupName, "popupName");
}

}  // namespace Quillomar
