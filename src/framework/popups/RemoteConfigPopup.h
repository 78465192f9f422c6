#pragma once
// Puts a popup under the remote schedule: at the game moments its entries of the popups document
// name, the manager opens it when that entry's counters hold. The schedule itself is the
// manager's record of this popup.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Popup.h"
#include "engine/core/Ref.h"

namespace Quillomar {

class RemoteConfigPopup : public engine::Component {
public:
    enum class GameMoment : int32_t {
        none = -1,
        start_app = 0,
        game_finish = 1,
        back_to_menu = 2,
        after_ad = 3,
        before_ad = 4,
        Count = 5,
    };
    static constexpr int kMomentCount = int(GameMoment::Count);
    // The document's name of a moment ("game_finish"), "none" for none.
    static std::string_view MomentName(GameMoment moment);
    // The moment a document names; none for a text that names no real moment.
    static std::optional<GameMoment> ParseMoment(std::string_view name);

    // One entry of a popup's condition list; a negative number is not checked.
    struct Conditions {
        std::string game_moment;
        int32_t session_count = -1;
        int32_t session_step = -1;
        int32_t time_minutes = -1;
        int32_t games_played = -1;
        int32_t games_step = -1;
    };

    // Scene data.
    engine::Ref<Quillomar::Popup> popup;
    std::string popupName;
    int32_t priority = 0;
    void Validate() const override;

    GameMoment lastMoment() const { return _lastMoment; }

    // Leaves the moments for good; the popup can still be forced open.
    void UnsubscribeToEvents();
    void SendEvent();
    void SetLastMoment(GameMoment moment) { _lastMoment = moment; }

protected:
    // Joins the manager's schedule on waking, before any start can raise a moment; the manager
    // decides from then on when it opens.
    void Awake() override;
    void OnDestroy() override;

private:
    GameMoment _lastMoment = GameMoment::none;
};

}  // namespace Quillomar
