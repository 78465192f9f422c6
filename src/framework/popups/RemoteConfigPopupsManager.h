#pragma once
// Opens popups at game moments (app start, game finished, back to the menu, around an
// interstitial) when the counters an entry of the remote "popups" document names hold: the
// sessions started, the minutes of use and the games played, all kept in the preferences. At a
// moment the due popups open highest priority first through the popup stack, and each one that
// opens is reported as "remote_popup_shown". Lives for the whole run.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "RemoteConfigPopup.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

class RemoteConfigPopupsManager : public Singleton<RemoteConfigPopupsManager> {
public:
    using GameMoment = RemoteConfigPopup::GameMoment;
    using Conditions = RemoteConfigPopup::Conditions;

    struct PopupConfigData {
        std::string name;
        std::vector<Conditions> anyConditions;
    };
    struct PopupConfigDataContainer {
        std::vector<PopupConfigData> popups;
    };

    static constexpr std::string_view PP_sessionCount = "F9u8w09oQntzBITU";
    static constexpr std::string_view PP_sessionTotalSeconds = "ftqjkn7Q5Xy9W4dy";
    static constexpr std::string_view PP_gamesPlayedCount = "yJtjCbD7d1VkOyZ9";
    static inline const std::string EVENT_NAME = "remote_popup_shown";
    static inline const std::string POPUPID_PARAM_NAME = "id";
    static inline const std::string MOMENT_PARAM_NAME = "moment";

    // Scene data.
    std::string remoteKey = "popups";
    // Packaged text resources under assets/config/.
    std::string _defaultJsonResourceName_android = "PopUp_Conditions_DEFAULT_android";
    std::string _defaultJsonResourceName_ios = "PopUp_Conditions_DEFAULT_iOS";
    bool manualAppStartMoment = false;
    std::string appStartTargetScene;
    std::string menuSceneName;
    std::vector<std::string> ignoredSceneNames;
    bool enqueuePopups = false;
    bool _sendEvents = true;

    // Runs once when the document has been handled (read or not), then empties itself.
    engine::Event<> OnPopupInfoReady{true};
    // Runs once when the last open registered popup closes, then empties itself.
    engine::Event<> OnPopupQueueEnded{true};

    // For the game.
    int GameFinished(int addCount);
    int BackToMenu() { return InvokeGameMoment(GameMoment::back_to_menu); }
    // Opens the popups due before an interstitial, and shows the interstitial once they have
    // closed; `onClose` runs when it has closed (or could not show).
    int BeforeInterstitial(std::function<void()> onClose = {});
    void AppStart();
    void ForceOpenPopupWithId(const std::string& popupName);
    bool IsPopupRegistered(const std::string& popupName) const;
    bool IsPopupInJson(const std::string& popupName) const;

    bool isPopUpInfoReady() const { return _isPopUpInfoReady; }
    int sessionCount() const { return _sessionCount; }
    double sessionTotalSeconds() const;
    float sessionTotalMinutes() const { return float(sessionTotalSeconds() / 60); }
    int gamesPlayedCount() const { return _gamesPlayedCount; }
    bool sendEvents() const { return _sendEvents; }
    const std::string& defaultJsonResource() const { return _defaultJsonResourceName_android; }
    const PopupConfigDataContainer& popupConditionsContainer() const { return container_; }

    // For RemoteConfigPopup.
    std::optional<std::vector<Conditions>> ValidatePopup(RemoteConfigPopup* popup);
    bool IsAdded(const RemoteConfigPopup* popup) const;
    void Remove(RemoteConfigPopup* popup);
    template <typename C>
    void SubscribeToGameMoment(GameMoment moment, C* object, void (C::*member)(GameMoment)) {
        if (Real(moment)) OnMoment[int(moment)].Add(object, member);
    }
    template <typename C>
    void UnsubscribeToGameMoment(GameMoment moment, C* object, void (C::*member)(GameMoment)) {
        if (Real(moment)) OnMoment[int(moment)].Remove(object, member);
    }
    void AddToConditionMetSet(RemoteConfigPopup* rcp);
    bool CheckConditions(const Conditions& c) const;
    int InvokeGameMoment(GameMoment moment);

    // Whether an entry holds for these counters.
    static bool ConditionsHold(const Conditions& c, int sessions, float minutes, int games);
    // The document's records; none when the text is not a document of that shape.
    static std::optional<PopupConfigDataContainer> ParseDocument(std::string_view text);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct PopupPriorityComparer {
        bool operator()(const engine::Ref<RemoteConfigPopup>& x,
                        const engine::Ref<RemoteConfigPopup>& y) const {
            return Priority(x) > Priority(y);
        }
        static int64_t Priority(const engine::Ref<RemoteConfigPopup>& p) {
            return p ? p->priority : INT64_MIN;
        }
    };
    static bool Real(GameMoment m) {
        return int(m) >= 0 && int(m) < RemoteConfigPopup::kMomentCount;
    }

    void LoadDocument();
    std::optional<PopupConfigDataContainer> ReadPackagedDocument() const;
    void Initialize();
    void AddSessionCount();
    void OnSceneChanged(engine::Scene* previous, engine::Scene* current);
    void OnRegisteredPopupClosed();
    void OnAdClosed();
    void ShowInterstitialOnClose();
    void OnInterstitialClose();
    void ListenToAdCloses(bool on);
    void WaitForInterstitial(bool on);
    void SaveData();
    double Now() const;

    PopupConfigDataContainer container_;
    bool _isPopUpInfoReady = false;
    bool initialized_ = false;
    std::map<std::string, engine::Ref<RemoteConfigPopup>> popupDic;
    std::array<engine::Event<GameMoment>, RemoteConfigPopup::kMomentCount> OnMoment;
    std::set<engine::Ref<RemoteConfigPopup>, PopupPriorityComparer> popupsConditionMet;
    std::function<void()> interstitialClosedCallback;
    bool _showInterstitialOnClose = false;
    GameMoment _lastMoment = GameMoment::none;
    int _sessionCount = 0;
    bool _hasAddSessionCount = false;
    int _gamesPlayedCount = 0;
    // Use time in seconds: the stored total, to which every focus loss and the quit add the
    // stretch since the last focus gain (or creation), on the engine's real-time clock.
    double _sessionTotalTime = 0;
    double _sessionStartTime = 0;
    double _sessionLastStartTime = 0;
    bool focused_ = true;
};

}  // namespace Quillomar
