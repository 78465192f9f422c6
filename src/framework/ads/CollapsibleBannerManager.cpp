/*
 * Schedules collapsible banners by counting games, then passes the resulting show, hide and
 * destroy calls to AdsManager. Start loads the stored count and Initialize derives the stage from
 * it; ShowBanner then moves the stage and countdown on with each new game. SetCollapsible keeps
 * the timer and the two banner flags in step, and VisibleTime ends the collapsible banner when its
 * time is up. When the configuration is not enabled, calls go to AdsManager without any
 * scheduling.
 */
#include "CollapsibleBannerManager.h"

#include <string>

#include "engine/io/Prefs.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

namespace {

void AdsShowBanner(bool collapsible) {
    if (auto* ads = AdsManager::Instance()) ads->ShowBanner(collapsible);
}

}  // namespace

void CollapsibleBannerManager::Awake() {
    SingletonInitializableSystem<CollapsibleBannerManager>::Awake();
    // Started by another component, never by itself.
    _initializeOnStart = false;
}

void CollapsibleBannerManager::Start() {
    _currentGame = engine::Prefs::GetInt(CURRENT_GAME, 0);
    InitializableSystem::Start();
}

void CollapsibleBannerManager::Initialize() {
    const auto& c = _collapsibleBannerConfig;
    // Needs the count loaded by Start and the final configuration, since a configuration set later
    // does not recompute the stage. With StartingGame 2, Frequency 2 and a stored count of 2, the
    // countdown starts at 1: the first game gets a normal banner, the second a collapsible one.
    if (_currentGame >= c.StartingGame) {
        _stage = Stage::Collapsibles;
        _gamesToCollapsible = c.Frequency - 1;
    }
    Log("Collapsible manager:\nstartingGame: " + std::to_string(c.StartingGame) + "\nfrequency: " +
        std::to_string(c.Frequency) + "\nmaxTime: " + std::to_string(c.MaxSecondsInGame));
}

void CollapsibleBannerManager::Log(std::string_view message) const {
    if (_printLog) AdsManager::Log(message, AdFormat::BANNER);
}

void CollapsibleBannerManager::ShowBanner(bool isCollapsible, bool newGame) {
    // With scheduling off, the caller's isCollapsible reaches AdsManager unchanged, past the game
    // count and the time limit.
    if (DEBUG_forceCollapsibleAlways) _collapsibleBannerConfig.Enabled = 0;
    if (!IsEnabled()) return AdsShowBanner(isCollapsible);
    Log("Collapsible Manager -> ShowBanner");
    if (!newGame) {
        // Within a game, a collapsible banner returns only if one was started and not stopped
        // since; Resume then continues its elapsed time.
        bool collapsible = isCollapsible && _collapsibleBannerEnabled;
        AdsShowBanner(collapsible);
        if (collapsible) SetCollapsible(CollapsibleAction::Resume);
        return;
    }
    Log("Collapsible Manager -> New Game");
    if (_stage == Stage::Collapsibles) {
        Log("Collapsible Manager -> _stage == Stage.Collapsibles");
        // A screen that allows no collapsible banner leaves the countdown untouched, so the turn
        // is kept for a later game.
        if (!isCollapsible) return AdsShowBanner(false);
        std::string countdown = "Collapsible Manager -> _gamesToCollapsible: ";
        Log(countdown + std::to_string(_gamesToCollapsible));
        // With Frequency 3 the countdown restarts at 2, so two normal games pass before the next
        // collapsible one. A Frequency of 1 or 0 makes every counted game collapsible.
        if (_gamesToCollapsible > 0) {
            --_gamesToCollapsible;
            Log(countdown + std::to_string(_gamesToCollapsible));
            return AdsShowBanner(false);
        }
        Log("Collapsible Manager -> Show collapsible");
        return ShowCollapsible();
    }
    Log("Collapsible Manager -> _stage == Stage.NoCollapsibles");
    ++_currentGame;
    Log("Collapsible Manager -> _currentGame: " + std::to_string(_currentGame));
    // From a count of 0 with StartingGame 2, the first game reaches 1 and stays normal; the second
    // reaches 2 and opens the collapsible stage.
    if (_currentGame < _collapsibleBannerConfig.StartingGame) return AdsShowBanner(false);
    SetCollapsiblesStage();
    Log("Collapsible Manager -> Show collapsible");
    ShowCollapsible();
}

void CollapsibleBannerManager::ShowCollapsible() {
    _gamesToCollapsible = _collapsibleBannerConfig.Frequency - 1;
    AdsShowBanner(true);
    SetCollapsible(CollapsibleAction::Start);
}

void CollapsibleBannerManager::SetCollapsiblesStage() {
    _stage = Stage::Collapsibles;
    Log("Collapsible Manager -> _stage == Stage.Collapsibles");
    // The count is stored only on entering this stage, so later launches with the same
    // StartingGame begin in it.
    engine::Prefs::SetInt(CURRENT_GAME, _currentGame);
    engine::Prefs::Save();
}

void CollapsibleBannerManager::HideBanner() {
    if (auto* ads = AdsManager::Instance()) ads->HideBanner();
    // Pause keeps _collapsibleBannerEnabled set, which lets ShowBanner resume the banner in the
    // same game.
    if (IsEnabled() && _collapsibleBannerEnabled) SetCollapsible(CollapsibleAction::Pause);
}

void CollapsibleBannerManager::DestroyBanner() {
    if (auto* ads = AdsManager::Instance()) ads->DestroyBanner();
    if (IsEnabled()) SetCollapsible(CollapsibleAction::Stop);
}

void CollapsibleBannerManager::OnMaxCollapsibleBannerShowTimeReached() {
    // The Stop made here clears the enabled flag, so further shows in this game stay normal.
    DestroyBanner();
    AdsShowBanner(false);
}

void CollapsibleBannerManager::SetCollapsible(CollapsibleAction action) {
    switch (action) {
        case CollapsibleAction::Start:
            StopRoutine(_timer);
            _timer = StartRoutine(VisibleTime(true));
            _collapsibleBannerEnabled = _collapsibleBannerVisible = true;
            break;
        case CollapsibleAction::Stop:
            StopRoutine(_timer);
            _collapsibleBannerEnabled = _collapsibleBannerVisible = false;
            _elapsedTime = 0;
            break;
        case CollapsibleAction::Pause:
            StopRoutine(_timer);
            _collapsibleBannerVisible = false;
            break;
        case CollapsibleAction::Resume:
            StopRoutine(_timer);
            _timer = StartRoutine(VisibleTime(false));
            _collapsibleBannerVisible = true;
            break;
    }
    OnCollapsibleBannerChangedVisibility.Invoke(_collapsibleBannerVisible);
}

engine::Routine CollapsibleBannerManager::VisibleTime(bool fresh) {
    if (fresh) _elapsedTime = 0;
    // Time advances in whole seconds: a pause 10.6 seconds in keeps 10, and Resume counts on from
    // there.
    while (_elapsedTime < float(_collapsibleBannerConfig.MaxSecondsInGame)) {
        co_await engine::RealSeconds(1);
        _elapsedTime += 1;
    }
    // Ending now: the stop that the replacement makes must not reach this running routine.
    _timer = {};
    Log("OnMaxCollapsibleBannerShowTimeReached");
    OnMaxCollapsibleBannerShowTimeReached();
}

}  // namespace Quillomar
