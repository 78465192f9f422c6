/*
 * Loads the popup conditions, preferring the remote text over the packaged one, and opens
 * registered popups when game moments are raised. Popups join by name and wait in waiting_ until
 * LoadDocument has filled container_; each then gets a Schedule in popupDic. Every moment goes
 * through InvokeGameMoment, which gathers the due popups, asks HeldBack and only then opens them.
 * BeforeInterstitial chains popups, ad and callback through one-shot events. The interrupted_ flag
 * and adClosedAt_ are shared by the popup and ad paths, so each must be set before the moment that
 * depends on it is raised.
 */
#include "RemoteConfigPopupsManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "framework/ads/AdsManager.h"
#include "framework/events/FirebaseManager.h"

namespace Quillomar {

using engine::Log;
using json = nlohmann::json;

namespace {

// Absent keys keep the field; a present key of another kind makes the document unreadable.
bool ReadInt(const json& object, const char* key, int32_t& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // The JSON library stores 3.0 as a floating-point number, so 3.0 is refused here while 3
    // passes.
    if (!it->is_number_integer()) return false;
    int64_t value = it->get<int64_t>();
    // Checked before narrowing: 3000000000 would wrap to a negative int32_t, and a negative count
    // means "not checked" to CountHolds.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    field = int32_t(value);
    return true;
}

bool ReadText(const json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    field = it->get<std::string>();
    return true;
}

bool ReadConditions(const json& object, RemoteConfigPopup::Conditions& c) {
    // The object check has to come first: find gives end() on anything that is not an object, so
    // an entry such as 5 would otherwise pass with every field left at its default.
    return object.is_object() && ReadText(object, "game_moment", c.game_moment) &&
           ReadInt(object, "session_count", c.session_count) &&
           ReadInt(object, "session_step", c.session_step) &&
           ReadInt(object, "time_minutes", c.time_minutes) &&
           ReadInt(object, "games_played", c.games_played) &&
           ReadInt(object, "games_step", c.games_step);
}

bool ReadPopup(const json& object, RemoteConfigPopupsManager::PopupConfigData& popup) {
    if (!object.is_object() || !ReadText(object, "name", popup.name)) return false;
    auto list = object.find("anyConditions");
    if (list == object.end()) return true;
    if (!list->is_array()) return false;
    // Each entry is filled in place, so a failure leaves a half-read record behind. That does no
    // harm, because ParseDocument then drops the whole container.
    for (const json& entry : *list)
        if (!ReadConditions(entry, popup.anyConditions.emplace_back())) return false;
    return true;
}

// From `count` on, every `step` (below 1: only at `count`); a negative `count` is not checked.
bool CountHolds(int value, int32_t count, int32_t step) {
    // With count 3 and step 2 the values 3, 5 and 7 hold and 4 does not; with count 3 and step 0
    // only 3 holds.
    if (count < 0) return true;
    if (value < count) return false;
    return step >= 1 ? (int64_t(value) - count) % step == 0 : value == count;
}

}  // namespace

// One malformed entry rejects the whole text, so a document is never applied in part. An object
// without "popups" is readable and yields no records, which also means that LoadDocument does not
// fall back to the packaged document for it.
std::optional<RemoteConfigPopupsManager::PopupConfigDataContainer>
RemoteConfigPopupsManager::ParseDocument(std::string_view text) {
    std::string error;
    std::optional<json> document = engine::ParseJson(text, error);
    if (!document || !document->is_object()) return std::nullopt;
    PopupConfigDataContainer container;
    auto list = document->find("popups");
    if (list == document->end()) return container;
    if (!list->is_array()) return std::nullopt;
    for (const json& entry : *list)
        if (!ReadPopup(entry, container.popups.emplace_back())) return std::nullopt;
    return container;
}

// All three counters must hold together; alternatives are written as separate entries. Minutes are
// a plain minimum without a step: with time_minutes 10, 9.9 minutes fail and 10 or more pass.
bool RemoteConfigPopupsManager::ConditionsHold(const Conditions& c, int sessions, float minutes,
                                               int games) {
    if (!CountHolds(sessions, c.session_count, c.session_step)) return false;
    if (c.time_minutes >= 0 && minutes < float(c.time_minutes)) return false;
    return CountHolds(games, c.games_played, c.games_step);
}

bool RemoteConfigPopupsManager::CheckConditions(const Conditions& c) const {
    return ConditionsHold(c, _sessionCount, sessionTotalMinutes(), _gamesPlayedCount);
}

double RemoteConfigPopupsManager::Now() const {
    return engine::Time::realtimeAsDouble();
}

void RemoteConfigPopupsManager::Awake() {
    Singleton::Awake();
    _gamesPlayedCount = engine::Prefs::GetInt(PP_gamesPlayedCount, 0);
    // The stored count until this run's session is counted, so a run that never counts one
    // saves the count it found.
    _sessionCount = engine::Prefs::GetInt(PP_sessionCount, 0);
    // The first stretch of use starts here, as focused_ is true from construction and no focus
    // gain is needed to begin timing.
    _sessionStartTime = _sessionLastStartTime = Now();
    _sessionTotalTime = std::max(0.0, double(engine::Prefs::GetFloat(PP_sessionTotalSeconds, 0)));
    if (appStartTargetScene.empty())
        appStartTargetScene = engine::SceneManager::NameOfBuildIndex(0);
}

// The remote text comes from Firebase, so loading waits for its initialization pass unless that
// has already happened.
void RemoteConfigPopupsManager::Start() {
    auto* firebase = FirebaseManager::Required();
    if (firebase && firebase->IsInitialized())
        LoadDocument();
    else if (firebase)
        firebase->OnInitializationPass.Add(this, &RemoteConfigPopupsManager::LoadDocument);
}

void RemoteConfigPopupsManager::OnDisable() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &RemoteConfigPopupsManager::LoadDocument);
    engine::SceneManager::activeSceneChanged.Remove(this,
                                                    &RemoteConfigPopupsManager::OnSceneChanged);
    ListenToAdCloses(false);
    WaitForInterstitial(false);
    // Lets a later Initialize subscribe again; with the flag still set it would return before
    // adding the listeners removed here.
    initialized_ = false;
}

std::optional<RemoteConfigPopupsManager::PopupConfigDataContainer>
RemoteConfigPopupsManager::ReadPackagedDocument() const {
    const std::string& name = defaultJsonResource();
    std::optional<std::string> text = engine::Resources::LoadText("config/" + name, {".json"});
    if (!text) {
        Log::Error("[RemoteConfigPopUpsManager] ERROR: " + name + " not found.");
        return std::nullopt;
    }
    auto document = ParseDocument(*text);
    if (!document) Log::Error("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");
    return document;
}

// A remote document that is missing, empty or unreadable gives way to the packaged one.
void RemoteConfigPopupsManager::LoadDocument() {
    auto* firebase = FirebaseManager::Instance();
    if (firebase)
        firebase->OnInitializationPass.Remove(this, &RemoteConfigPopupsManager::LoadDocument);
    std::string text = firebase ? firebase->GetValue(remoteKey) : std::string();
    std::optional<PopupConfigDataContainer> document;
    if (!text.empty()) {
        document = ParseDocument(text);
        if (!document) Log::Error("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");
    }
    if (!document) {
        Log::Info("[RemoteConfigPopUpsManager] " + remoteKey +
                  " couldn't be loaded. Loading DEFAULT json.");
        document = ReadPackagedDocument();
    }
    // Must be set before the waiting popups are registered, since ValidatePopup looks their names
    // up in it. With no readable document it is empty, and the popups are still registered, only
    // without conditions.
    container_ = document.value_or(PopupConfigDataContainer{});
    _isPopUpInfoReady = document.has_value();
    // The list is emptied before the loop runs, so a popup that joins or leaves meanwhile cannot
    // disturb the iteration.
    for (const auto& rcp : std::exchange(waiting_, {}))
        if (rcp) GetRemoteConfigInfo(rcp.get());
    OnPopupInfoReady.Invoke();
    // Comes after the registrations because it may count the session and raise start_app, which
    // would find no popups if popupDic were still empty.
    Initialize();
}

void RemoteConfigPopupsManager::Initialize() {
    Log::Info("[RemoteConfigPopupsManager.Initialize]");
    // The start scene may already be active by the time the document is handled. The scene
    // listener is added only below, so that arrival has to be caught here.
    if (!manualAppStartMoment) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (active && active->name() == appStartTargetScene && !_hasAddSessionCount)
            AddSessionCount();
    }
    // Guards the subscriptions alone; the session check above runs on every call and relies on
    // _hasAddSessionCount to count once.
    if (initialized_) return;
    initialized_ = true;
    ListenToAdCloses(true);
    engine::SceneManager::activeSceneChanged.Add(this, &RemoteConfigPopupsManager::OnSceneChanged);
}

void RemoteConfigPopupsManager::ListenToAdCloses(bool on) {
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    auto& closed = ads->interstitial().OnClosed;
    if (on)
        closed.Add(this, &RemoteConfigPopupsManager::OnAdClosed);
    else
        closed.Remove(this, &RemoteConfigPopupsManager::OnAdClosed);
}

// A show that fails ends the wait as a close does, or the caller would wait for ever.
void RemoteConfigPopupsManager::WaitForInterstitial(bool on) {
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    for (engine::Event<>* ended :
         {&ads->interstitial().OnClosed, &ads->interstitial().OnShowFailed}) {
        if (on)
            ended->Add(this, &RemoteConfigPopupsManager::OnInterstitialClose);
        else
            ended->Remove(this, &RemoteConfigPopupsManager::OnInterstitialClose);
    }
}

// The count goes up before start_app is raised, so with 0 stored the first run is judged as
// session 1. The flag is also set first, so a scene change caused by an opening popup cannot count
// the session again. The new value reaches the preferences in SaveData.
void RemoteConfigPopupsManager::AddSessionCount() {
    _sessionCount = engine::SaturatingAdd(engine::Prefs::GetInt(PP_sessionCount, 0), 1);
    _hasAddSessionCount = true;
    InvokeGameMoment(GameMoment::start_app);
}

// Counts the session when manualAppStartMoment keeps Initialize and OnSceneChanged from doing so.
// Outside the start scene the call does nothing, and it can be repeated later.
void RemoteConfigPopupsManager::AppStart() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!_hasAddSessionCount && active && active->name() == appStartTargetScene) AddSessionCount();
}

void RemoteConfigPopupsManager::OnSceneChanged(engine::Scene* previous, engine::Scene* current) {
    std::string before = previous ? previous->name() : "";
    std::string now = current ? current->name() : "";
    Log::Info("[RemoteConfigPopupsManager.OnSceneChanged] prev = " + before + "; current = " + now);
    // The arrival that counts the session ends here, so it raises start_app but not back_to_menu,
    // even when the start scene is also the menu.
    if (!manualAppStartMoment && !_hasAddSessionCount && now == appStartTargetScene) {
        AddSessionCount();
        return;
    }
    auto ignored = [&](const std::string& name) {
        return std::find(ignoredSceneNames.begin(), ignoredSceneNames.end(), name) !=
               ignoredSceneNames.end();
    };
    // Leaving for anything but the menu or an ignored scene starts the next stretch of play.
    if (now != menuSceneName && !ignored(now)) interrupted_ = false;
    // Tested after the reset above, so going from an ignored scene into a game still begins a new
    // stretch, while coming from one to the menu raises nothing.
    if (ignored(before)) return;
    if (now == menuSceneName) InvokeGameMoment(GameMoment::back_to_menu);
}

// The finished game is added before the moment is raised: with 4 games counted and addCount 1, an
// entry with games_played 5 holds at once.
int RemoteConfigPopupsManager::GameFinished(int addCount) {
    _gamesPlayedCount = engine::SaturatingAdd(_gamesPlayedCount, addCount);
    return InvokeGameMoment(GameMoment::game_finish);
}

int RemoteConfigPopupsManager::InvokeGameMoment(GameMoment moment) {
    _lastMoment = moment;
    // The moment is used as an index into Schedule::moments, so values outside that array stop
    // here.
    if (!Real(moment)) return 0;
    // Due popups are collected before any is opened, because opening can register or remove popups
    // and so change popupDic, which must not happen while it is being iterated.
    DueList due;
    for (const Schedule& schedule : popupDic) AddToShowListIfConditionsMet(schedule, moment, due);
    int count = int(due.size());
    if (count == 0) return 0;
    // Asked only once something is due, so a moment without due popups neither logs a reason nor
    // uses up the interruption.
    if (std::string reason = HeldBack(moment); !reason.empty()) {
        Log::Info("[RemoteConfigPopupsManager.InvokeGameMoment] " +
                  std::string(RemoteConfigPopup::MomentName(moment)) + " held back: " + reason);
        return 0;
    }
    // Set before the first Open, so that a moment raised from inside it already finds the
    // interruption taken.
    interrupted_ = true;
    // The list is sorted, so the one kept has the highest priority. The count was taken earlier:
    // with three due and no queueing, one opens and 3 is returned.
    if (!enqueuePopups && count > 1) due.resize(1);
    // Opening may run popup callbacks that raise further moments or destroy popups.
    for (const auto& rcp : due) {
        if (!rcp || !rcp->popup) continue;
        rcp->SetLastMoment(moment);
        rcp->popup->Open();
    }
    return count;
}

// A popup that is open or waits in the stack's queue is not due again; otherwise the first entry
// for the moment that holds makes it due.
void RemoteConfigPopupsManager::AddToShowListIfConditionsMet(const Schedule& schedule,
                                                             GameMoment moment,
                                                             DueList& due) const {
    // The moments flag is tested before conditions is dereferenced. A popup without an entry in
    // the document has no conditions, and its flags are all false, so it leaves here.
    RemoteConfigPopup* rcp = schedule.rcp.get();
    if (!rcp || !rcp->popup || rcp->popup->isOpen() || !schedule.moments[int(moment)]) return;
    std::string_view name = RemoteConfigPopup::MomentName(moment);
    for (const Conditions& entry : *schedule.conditions) {
        if (entry.game_moment == name && CheckConditions(entry)) {
            AddToConditionMetSet(due, rcp);
            return;
        }
    }
}

// Keeps the list in descending priority with one popup per priority. With 5 and 3 in the list, a 4
// goes in before the 3, while another 3 is dropped.
void RemoteConfigPopupsManager::AddToConditionMetSet(DueList& due, RemoteConfigPopup* rcp) {
    auto at = std::find_if(due.begin(), due.end(),
                           [&](const auto& other) { return other->priority <= rcp->priority; });
    if (at != due.end() && (*at)->priority == rcp->priority) return;
    due.insert(at, rcp);
}

void RemoteConfigPopupsManager::Join(RemoteConfigPopup* rcp) {
    if (_isPopUpInfoReady)
        GetRemoteConfigInfo(rcp);
    else
        waiting_.push_back(rcp);
}

void RemoteConfigPopupsManager::GetRemoteConfigInfo(RemoteConfigPopup* rcp) {
    std::optional<std::vector<Conditions>> conditions = ValidatePopup(rcp);
    if (!conditions) return;
    // ValidatePopup has just registered this name, so Find succeeds. The pointer is good only
    // until popupDic next grows or shrinks.
    Schedule* schedule = Find(rcp->popupName);
    schedule->conditions = std::move(conditions);
    SubscribeToEvents(*schedule);
}

// An empty result has two meanings: a duplicate name, which is not registered at all, or a name
// without an entry, which is registered but has no conditions and can only be forced open. If the
// document repeats a name, its first entry is used.
std::optional<std::vector<RemoteConfigPopupsManager::Conditions>>
RemoteConfigPopupsManager::ValidatePopup(RemoteConfigPopup* rcp) {
    const std::string& name = rcp->popupName;
    if (Find(name)) {
        Log::Warning("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: " + name);
        return std::nullopt;
    }
    popupDic.push_back({rcp});
    rcp->popup->OnClose.Add(this, &RemoteConfigPopupsManager::OnRegisteredPopupClosed);
    for (const PopupConfigData& entry : container_.popups)
        if (entry.name == name) return entry.anyConditions;
    Log::Warning("[RemoteConfigPopUpsManager] PopUp with name " + name + " not found in JSON");
    return std::nullopt;
}

// Turns the entries' moment names into flags, so that raising a moment can skip a popup without
// comparing strings. An unknown name is logged and sets no flag; the other entries still count.
void RemoteConfigPopupsManager::SubscribeToEvents(Schedule& schedule) {
    for (const Conditions& entry : *schedule.conditions) {
        if (std::optional<GameMoment> moment = RemoteConfigPopup::ParseMoment(entry.game_moment))
            schedule.moments[int(*moment)] = true;
        else
            Log::Error("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: " +
                       Log::Cut(entry.game_moment));
    }
}

// A popup still waiting is taken off the list, so LoadDocument will not register it. For a
// registered one, clearing the flags is enough, since they are tested before its conditions.
void RemoteConfigPopupsManager::UnsubscribeToEvents(RemoteConfigPopup* rcp) {
    std::erase_if(waiting_, [&](const auto& other) { return !other || other.get() == rcp; });
    if (IsAdded(rcp)) Find(rcp->popupName)->moments = {};
}

void RemoteConfigPopupsManager::Leave(RemoteConfigPopup* rcp) {
    UnsubscribeToEvents(rcp);
    if (IsAdded(rcp)) Remove(rcp);
}

// Schedules whose popup is gone are passed over, so a dead entry does not block its name for a new
// popup.
RemoteConfigPopupsManager::Schedule* RemoteConfigPopupsManager::Find(std::string_view popupName) {
    for (Schedule& schedule : popupDic)
        if (schedule.rcp && schedule.rcp->popupName == popupName) return &schedule;
    return nullptr;
}

const RemoteConfigPopupsManager::Schedule* RemoteConfigPopupsManager::ScheduleOf(
    std::string_view popupName) const {
    // The cast only shares the lookup: Find changes nothing, and the result is const again.
    return const_cast<RemoteConfigPopupsManager*>(this)->Find(popupName);
}

// Compares the object as well as the name, so a rejected duplicate that leaves does not take the
// registered popup of the same name with it.
bool RemoteConfigPopupsManager::IsAdded(const RemoteConfigPopup* rcp) const {
    const Schedule* schedule = ScheduleOf(rcp->popupName);
    return schedule && schedule->rcp.get() == rcp;
}

void RemoteConfigPopupsManager::Remove(RemoteConfigPopup* rcp) {
    // Entries whose popup no longer exists are swept out along the way.
    std::erase_if(popupDic, [&](const Schedule& s) { return !s.rcp || s.rcp.get() == rcp; });
    if (rcp->popup)
        rcp->popup->OnClose.Remove(this, &RemoteConfigPopupsManager::OnRegisteredPopupClosed);
}

bool RemoteConfigPopupsManager::IsPopupRegistered(const std::string& popupName) const {
    return ScheduleOf(popupName) != nullptr;
}

bool RemoteConfigPopupsManager::IsPopupInJson(const std::string& popupName) const {
    return std::any_of(container_.popups.begin(), container_.popups.end(),
                       [&](const PopupConfigData& p) { return p.name == popupName; });
}

// Bypasses the conditions and HeldBack, and does not mark the stretch as interrupted.
void RemoteConfigPopupsManager::ForceOpenPopupWithId(const std::string& popupName) {
    const std::string start = "[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id '";
    const Schedule* schedule = ScheduleOf(popupName);
    RemoteConfigPopup* rcp = schedule ? schedule->rcp.get() : nullptr;
    if (!rcp || !rcp->popup) {
        Log::Error(start + Log::Cut(popupName) + "' not found.");
    } else if (rcp->popup->isOpen()) {
        Log::Error(start + popupName + "' is already open.");
    } else {
        rcp->SetLastMoment(GameMoment::none);
        rcp->popup->Open();
    }
}

bool RemoteConfigPopupsManager::AnyRegisteredPopupOpen() const {
    return std::any_of(popupDic.begin(), popupDic.end(), [](const Schedule& s) {
        return s.rcp && s.rcp->popup && s.rcp->popup->isOpen();
    });
}

void RemoteConfigPopupsManager::OnRegisteredPopupClosed() {
    if (!AnyRegisteredPopupOpen()) OnPopupQueueEnded.Invoke();
}

// The popups due before an interstitial come with it, as one interruption.
std::string RemoteConfigPopupsManager::HeldBack(GameMoment moment) const {
    // BeforeInterstitial sets interrupted_ before it raises before_ad; without this exception it
    // would hold back its own popups. The quiet time below has no such exception.
    if (oneInterruptionBetweenGames && interrupted_ && moment != GameMoment::before_ad)
        return "this stretch between games has had its interruption";
    // With 30 quiet seconds and a close at 100, popups are held until 130. The far negative start
    // value of adClosedAt_ keeps this from holding before the first ad.
    if (Now() - adClosedAt_ < quietSecondsAfterAd) return "an ad closed moments ago";
    return {};
}

// Both marks are set before after_ad is raised, so its popups open only if neither spacing rule is
// in use.
void RemoteConfigPopupsManager::OnAdClosed() {
    adClosedAt_ = Now();
    interrupted_ = true;
    InvokeGameMoment(GameMoment::after_ad);
}

int RemoteConfigPopupsManager::BeforeInterstitial(std::function<void()> onClose) {
    auto* ads = AdsManager::Instance();
    // With no ad to come, the callback runs at once, before_ad is not raised and the interruption
    // stays available.
    if (!ads || !ads->WillInterstitialBeShown()) {
        if (onClose) onClose();
        return 0;
    }
    if (oneInterruptionBetweenGames && interrupted_) {
        Log::Info(
            "[RemoteConfigPopupsManager.BeforeInterstitial] the interstitial is held "
            "back: this stretch between games has had its interruption");
        if (onClose) onClose();
        return 0;
    }
    // All the state is in place before before_ad is raised, as a popup may open and close within
    // that call and end the queue at once.
    interrupted_ = true;
    _showInterstitialOnClose = true;
    interstitialClosedCallback = std::move(onClose);
    // Removing first keeps a single subscription when an earlier call is still waiting for its
    // popups.
    OnPopupQueueEnded.Remove(this, &RemoteConfigPopupsManager::ShowInterstitialOnClose);
    OnPopupQueueEnded.Add(this, &RemoteConfigPopupsManager::ShowInterstitialOnClose);
    int opened = InvokeGameMoment(GameMoment::before_ad);
    // The ad waits while a registered popup is open; with none open, nothing would ever close,
    // so it shows now.
    if (!AnyRegisteredPopupOpen()) ShowInterstitialOnClose();
    return opened;
}

void RemoteConfigPopupsManager::ShowInterstitialOnClose() {
    // Reached from the queue's end or directly from BeforeInterstitial, possibly both for one ad;
    // the flag lets only the first through.
    if (!_showInterstitialOnClose) return;
    _showInterstitialOnClose = false;
    OnPopupQueueEnded.Remove(this, &RemoteConfigPopupsManager::ShowInterstitialOnClose);
    auto* ads = AdsManager::Instance();
    if (!ads) return OnInterstitialClose();
    // Listening starts before the ad is requested, so a failure reported during the call still
    // ends the wait.
    WaitForInterstitial(true);
    ads->ShowInterstitialAd();
}

void RemoteConfigPopupsManager::OnInterstitialClose() {
    WaitForInterstitial(false);
    // The member is emptied before the call, so the callback may itself call BeforeInterstitial
    // and store a new one without losing it.
    if (auto callback = std::exchange(interstitialClosedCallback, nullptr)) callback();
}

// With 600 seconds stored, focus since 100 and the clock at 160, this gives 660; without focus it
// stays at the stored total.
double RemoteConfigPopupsManager::sessionTotalSeconds() const {
    return _sessionTotalTime + (focused_ ? Now() - _sessionLastStartTime : 0);
}

void RemoteConfigPopupsManager::OnApplicationFocus(bool focused) {
    if (focused) {
        // A repeated focus gain must not move the start, or the time since the first one would be
        // lost.
        if (!focused_) _sessionLastStartTime = Now();
        focused_ = true;
    } else {
        SaveData();
    }
}

void RemoteConfigPopupsManager::OnApplicationQuit() {
    SaveData();
}

// Each stretch of use counts once, also when the quit follows a focus loss.
void RemoteConfigPopupsManager::SaveData() {
    // Must precede clearing focused_, because the running stretch is added only while that is
    // true. A second save without focus in between then adds nothing.
    _sessionTotalTime = sessionTotalSeconds();
    focused_ = false;
    engine::Prefs::SetFloat(PP_sessionTotalSeconds, float(_sessionTotalTime));
    engine::Prefs::SetInt(PP_sessionCount, _sessionCount);
    engine::Prefs::SetInt(PP_gamesPlayedCount, _gamesPlayedCount);
    engine::Prefs::Save();
}

}  // namespace Quillomar
