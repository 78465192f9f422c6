#pragma once
// Decides, game by game, whether the banner of a new game is collapsible: not in the user's first
// games, then one game in every Frequency, and never longer than MaxSecondsInGame on screen,
// after which a normal banner replaces it. Screens that want this call its ShowBanner,
// HideBanner and DestroyBanner instead of the ads manager's; it reports when a collapsible
// banner appears or goes, so that popups can move out of its way. Another component starts it.
#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/ads/CollapsibleBannerConfiguration.h"
#include "framework/foundation/InitializableSystem.h"

namespace Quillomar {

class CollapsibleBannerManager : public SingletonInitializableSystem<CollapsibleBannerManager> {
public:
    enum class Stage : int32_t { NoCollapsibles = 0, Collapsibles = 1 };
    enum class CollapsibleAction : int32_t { Start = 0, Stop = 1, Pause = 2, Resume = 3 };
    using OnCollapsibleBannerChangedFn = engine::Event<bool>;

    // The games counted before the collapsible stage began (int32).
    static constexpr std::string_view CURRENT_GAME = "878_iji843uu/(-,eo9o99ej-";

    // Scene data.
    CollapsibleBannerConfiguration _collapsibleBannerConfig;
    bool _printLog = false;
    bool DEBUG_forceCollapsibleAlways = false;

    // Raised after every visibility action with whether a collapsible banner is on screen.
    OnCollapsibleBannerChangedFn OnCollapsibleBannerChangedVisibility;

    bool IsEnabled() const { return _collapsibleBannerConfig.Enabled == 1; }
    bool isCollapsibleBannerVisible() const { return _collapsibleBannerVisible; }
    Stage stage() const { return _stage; }
    int32_t currentGame() const { return _currentGame; }
    int32_t gamesToCollapsible() const { return _gamesToCollapsible; }
    float elapsedTime() const { return _elapsedTime; }

    void SetCollapsibleBannerCofiguration(const CollapsibleBannerConfiguration& config) {
        _collapsibleBannerConfig = config;
    }
    // `newGame` marks the first banner of a game; `isCollapsible`, a screen that allows one.
    void ShowBanner(bool isCollapsible, bool newGame);
    void HideBanner();
    void DestroyBanner();
    void OnMaxCollapsibleBannerShowTimeReached();
    void SetCollapsiblesStage();
    void SetCollapsible(CollapsibleAction action);

protected:
    void Awake() override;
    void Start() override;
    // Computes the stage; it reports neither a pass nor a failure.
    void Initialize() override;

private:
    void Log(std::string_view message) const;
    // The collapsible banner of this game, from its start.
    void ShowCollapsible();
    engine::Routine VisibleTime(bool fresh);

    Stage _stage = Stage::NoCollapsibles;
    int32_t _currentGame = 0;
    int32_t _gamesToCollapsible = 0;
    float _elapsedTime = 0;
    engine::RoutineHandle _timer;
    bool _collapsibleBannerEnabled = false;
    bool _collapsibleBannerVisible = false;
};

}  // namespace Quillomar
