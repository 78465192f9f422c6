/*
 * Connects one popup to the moments at which the remote document lets it open. Awake fetches its
 * conditions from the manager, at once or when the document is ready, and subscribes to the
 * moments they name. At such a moment it tests the counters and, if an entry holds, adds itself to
 * the manager's set; the manager records the moment and opens the popup, whose OnOpen event then
 * leads to SendEvent.
 */
#include "RemoteConfigPopup.h"

#include <array>
#include <set>

#include "RemoteConfigPopupsManager.h"
#include "engine/util/Log.h"
#include "framework/events/EventManager.h"

namespace Quillomar {

using engine::Log;

namespace {
// Kept in the order of the GameMoment values, since the position is converted to a moment and
// back: "back_to_menu" is at 2, the value of back_to_menu.
constexpr std::array<std::string_view, RemoteConfigPopup::kMomentCount> kMomentNames{
    "start_app", "game_finish", "back_to_menu", "after_ad", "before_ad"};
}  // namespace

std::string_view RemoteConfigPopup::MomentName(GameMoment moment) {
    int index = int(moment);
    return index >= 0 && index < kMomentCount ? kMomentNames[index] : "none";
}

std::optional<RemoteConfigPopup::GameMoment> RemoteConfigPopup::ParseMoment(std::string_view name) {
    for (int i = 0; i < kMomentCount; ++i)
        if (kMomentNames[i] == name) return GameMoment(i);
    return std::nullopt;
}

void RemoteConfigPopup::Awake() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!popup || !manager) return;
    popup->OnOpen.Add(this, &RemoteConfigPopup::SendEvent);
    if (manager->isPopUpInfoReady())
        GetRemoteConfigInfo();
    else
        manager->OnPopupInfoReady.Add(this, &RemoteConfigPopup::GetRemoteConfigInfo);
}

void RemoteConfigPopup::OnDestroy() {
    UnsubscribeToEvents();
    auto* manager = RemoteConfigPopupsManager::Instance();
    // A refused duplicate shares its name with the registered popup and must not remove that one's
    // entry.
    if (manager && manager->IsAdded(this)) manager->Remove(this);
}

void RemoteConfigPopup::GetRemoteConfigInfo() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) return;
    // Empty for a duplicate or a name the document lacks; such a popup subscribes to no moment.
    conditions_ = manager->ValidatePopup(this);
    if (conditions_) SubscribeToEvents();
}

void RemoteConfigPopup::SubscribeToEvents() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager || !conditions_) return;
    // Several entries may name one moment; one subscription is enough, as the handler walks
    // through the entries itself.
    std::set<GameMoment> moments;
    for (const Conditions& entry : *conditions_) {
        std::optional<GameMoment> moment = ParseMoment(entry.game_moment);
        if (!moment)
            Log::Error("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: " +
                       Log::Cut(entry.game_moment));
        else if (moments.insert(*moment).second)
            manager->SubscribeToGameMoment(*moment, this,
                                           &RemoteConfigPopup::AddToShowListIfConditionsMet);
    }
}

void RemoteConfigPopup::UnsubscribeToEvents() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) return;
    manager->OnPopupInfoReady.Remove(this, &RemoteConfigPopup::GetRemoteConfigInfo);
    // Covers all moments, so it does not depend on which conditions were read.
    for (int i = 0; i < kMomentCount; ++i)
        manager->UnsubscribeToGameMoment(GameMoment(i), this,
                                         &RemoteConfigPopup::AddToShowListIfConditionsMet);
}

void RemoteConfigPopup::AddToShowListIfConditionsMet(GameMoment gameMoment) {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager || !popup || popup->isOpen() || !conditions_) return;
    std::string_view name = MomentName(gameMoment);
    for (const Conditions& entry : *conditions_) {
        // Entries are alternatives: the first that holds is enough, while within an entry all
        // checked counters must hold.
        if (entry.game_moment == name && manager->CheckConditions(entry)) {
            manager->AddToConditionMetSet(this);
            return;
        }
    }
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
    // Cleared after the report, so a later opening outside the schedule is sent as "none".
    _lastMoment = GameMoment::none;
}

void RemoteConfigPopup::Validate() const {
    Require(popup, "popup");
    Require(popupName, "popupName");
}

}  // namespace Quillomar
