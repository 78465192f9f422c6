#pragma once
// Opens popups at game moments (app start, game finished, back to the menu, around an
// interstitial) when the counters an entry of the remote "popups" document names hold: the
// sessions started, the minutes of use and the games played, all kept in the preferences. At a
// moment the due popups open highest priority first through the popup stack, and each one that
// opens is reported as "remote_popup_shown". Lives for the whole run.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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
    // How the app spaces interruptions; 0 and false leave every moment free. No popup opens at a
    // moment within `quietSecondsAfterAd` of an interstitial's close, and with
    // `oneInterruptionBetweenGames` a popup or an interstitial (with the popups due before it)
    // comes at most once between the end of a treatment and the start of the next.
    float quietSecondsAfterAd = 0;
    bool oneInterruptionBetweenGames = false;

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

    // A registered popup's place in the schedule: the component and, when the document has an
    // entry for its name, that entry's conditions and the moments they name.
    struct Schedule {
        engine::Ref<RemoteConfigPopup> rcp;
        std::optional<std::vector<Conditions>> conditions;
        std::array<bool, RemoteConfigPopup::kMomentCount> moments{};
    };
    // The registered schedule under that name; none when no live popup holds it.
    const Schedule* ScheduleOf(std::string_view popupName) const;

    // For RemoteConfigPopup: it joins when it wakes, and leaves when it is destroyed.
    void Join(RemoteConfigPopup* rcp);
    void Leave(RemoteConfigPopup* rcp);
    // The popup stops opening at moments; it stays registered, so it can still be forced open.
    void UnsubscribeToEvents(RemoteConfigPopup* rcp);
    bool IsAdded(const RemoteConfigPopup* rcp) const;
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
    // Due popups, highest priority first; equal priorities compare equal, so the first one due
    // keeps the place.
    using DueList = std::vector<engine::Ref<RemoteConfigPopup>>;

    static bool Real(GameMoment m) {
        return int(m) >= 0 && int(m) < RemoteConfigPopup::kMomentCount;
    }

    void LoadDocument();
    void GetRemoteConfigInfo(RemoteConfigPopup* rcp);
    std::optional<std::vector<Conditions>> ValidatePopup(RemoteConfigPopup* rcp);
    static void SubscribeToEvents(Schedule& schedule);
    void AddToShowListIfConditionsMet(const Schedule& schedule, GameMoment moment,
                                      DueList& due) const;
    static void AddToConditionMetSet(DueList& due, RemoteConfigPopup* rcp);
    Schedule* Find(std::string_view popupName);
    void Remove(RemoteConfigPopup* rcp);
    std::optional<PopupConfigDataContainer> ReadPackagedDocument() const;
    void Initialize();
    void AddSessionCount();
    void OnSceneChanged(engine::Scene* previous, engine::Scene* current);
    void OnRegisteredPopupClosed();
    bool AnyRegisteredPopupOpen() const;
    // Why the moment's popups may not open now; empty when they may.
    std::string HeldBack(GameMoment moment) const;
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
    // In order of registration, which is the order popups of equal priority compete in.
    std::vector<Schedule> popupDic;
    // Popups that woke before the document was handled, registered in this order once it is.
    std::vector<engine::Ref<RemoteConfigPopup>> waiting_;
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
    // Real time of the last interstitial close, and whether this stretch between treatments has
    // had its interruption.
    double adClosedAt_ = -1e300;
    bool interrupted_ = false;
};

}  // namespace Quillomar
