/*
 * Plays an ad SDK without a network: a profile and a seeded random generator decide each load, and
 * every step is traced as a JSON line. Answers go through Schedule into one queue. Tick, run by
 * the frame ticker, takes the tap, runs the reward countdown, delivers what is due and records
 * banner impressions. A queued step changes the state and returns the listener call to make;
 * Deliver collects these calls and hands them to callbacks_ together. The SDK refers to its ads
 * weakly, except the one showing, and they hold a plain pointer back that its destructor clears.
 */
#include "SandboxMobileAds.h"

#include <algorithm>
#include <cmath>

#include "SdkPainter.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "platform/Device.h"

namespace platform {

using nlohmann::ordered_json;

namespace {

double Now() {
    return engine::Time::realtimeAsDouble();
}

// The share of the safe area's height an enlarged collapsible banner covers.
constexpr float kExpandedShare = 0.5f;

// Press and release must both be inside, so sliding off a control cancels the tap.
bool TappedIn(const engine::Rect& r, const engine::ScreenLayer::Tap& tap) {
    return r.Contains(tap.down) && r.Contains(tap.up);
}

// Calls `fn` with the arguments, when there is one.
template <typename Fn, typename... Args>
std::function<void()> Call(const Fn& fn, Args... args) {
    // The empty function tells Deliver there is nothing to call. Otherwise function and arguments
    // are copied, so the call stands on its own and a listener set later does not change it.
    if (!fn) return {};
    return [fn, args...] { fn(args...); };
}

ordered_json ToJson(const AdRequestConfiguration& c) {
    return {{"childDirected", AdTagName(c.tagForChildDirectedTreatment)},
            {"rating", MaxAdContentRatingName(c.maxAdContentRating)},
            {"underAge", AdTagName(c.tagForUnderAgeOfConsent)}};
}

bool IsRewarded(FullScreenAdType type) {
    return type == FullScreenAdType::Rewarded || type == FullScreenAdType::RewardedInterstitial;
}

// Worked out from the current screen size at each use, so drawing and tap tests agree after a
// resize.
FullScreenAdLayout CurrentLayout() {
    return FullScreenAdLayout::For(
        {float(engine::Screen::width()), float(engine::Screen::height())});
}

std::string_view TitleOf(FullScreenAdType type) {
    switch (type) {
        case FullScreenAdType::Interstitial:
            return "Interstitial test ad";
        case FullScreenAdType::Rewarded:
            return "Rewarded test ad";
        case FullScreenAdType::RewardedInterstitial:
            return "Rewarded interstitial test ad";
        case FullScreenAdType::AppOpen:
            break;
    }
    return "App-open test ad";
}

// Device pixels to game-view pixels, and density-independent pixels to device pixels.
struct ScreenScale {
    float x, y, dpToPixels;
    // On a 1080 pixel wide, 480 dpi device shown in a 540 pixel view, x is 0.5 and dpToPixels is
    // 3, so 320 dp become 960 device pixels and 480 in the view. The max keeps a width or height
    // of 0 from dividing by zero.
    static ScreenScale Now() {
        const DeviceFacts& f = Device::Get().facts();
        return {float(engine::Screen::width()) / float(std::max(1, f.screenWidth)),
                float(engine::Screen::height()) / float(std::max(1, f.screenHeight)), f.dpi / 160};
    }
    engine::Rect safeArea() const {
        const engine::Rect& s = Device::Get().facts().safeArea;
        return {s.x * x, s.y * y, s.width * x, s.height * y};
    }
};

}  // namespace

// A banner object: loads, then shows at its position until hidden or destroyed.
class SandboxBanner : public BannerView, public std::enable_shared_from_this<SandboxBanner> {
public:
    SandboxBanner(SandboxMobileAds* sdk, std::string unitId, AdSize size, AdPosition position)
        : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}

    void SetListener(BannerListener listener) override { listener_ = std::move(listener); }
    void Load(const AdRequest& request) override;
    void Show() override { SetVisible(true, "show"); }
    void Hide() override { SetVisible(false, "hide"); }
    void Destroy() override;
    AdResponseInfo ResponseInfo() const override { return response_; }

    // The app may keep a banner longer than the SDK. Once detached, Load, Show, Hide and Destroy
    // return at once and the banner no longer counts as shown.
    void Detach() { sdk_ = nullptr; }
    bool shown() const { return sdk_ && loaded_ && visible_ && !destroyed_; }
    bool expanded() const { return shown() && expanded_; }
    // Where it is on screen: enlarged until collapsed, when it was asked for as collapsible.
    engine::Rect rect() const;
    engine::Rect collapsedRect() const;
    // The control that collapses an enlarged banner, on its edge towards the screen's middle.
    engine::Rect collapseControl() const;
    std::string label() const;

private:
    friend class SandboxMobileAds;
    void SetVisible(bool visible, std::string_view event);

    SandboxMobileAds* sdk_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    BannerListener listener_;
    AdResponseInfo response_;
    int64_t revenueMicros_ = 0;
    uint64_t loads_ = 0;  // a later load makes the answers of earlier ones stale
    // visible_ starts true, so a banner appears as soon as it loads unless Hide was called first.
    bool loaded_ = false, visible_ = true, destroyed_ = false, impressionRecorded_ = false;
    bool collapsible_ = false, expanded_ = false;
};

// A loaded full-screen ad; it shows once.
class SandboxFullScreenAd : public FullScreenAd,
                            public std::enable_shared_from_this<SandboxFullScreenAd> {
public:
    SandboxFullScreenAd(SandboxMobileAds* sdk, FullScreenAdType type, std::string unitId,
                        AdResponseInfo response, int64_t revenueMicros)
        : sdk_(sdk),
          type_(type),
          unitId_(std::move(unitId)),
          response_(std::move(response)),
          revenueMicros_(revenueMicros) {}

    FullScreenAdType type() const override { return type_; }
    void SetListener(FullScreenAdListener listener) override { listener_ = std::move(listener); }
    // shown_ is not set back, so another showing needs another loaded ad.
    bool CanShow() const override { return sdk_ && !shown_ && !destroyed_; }
    void Show(std::function<void(const AdReward&)> onReward) override;
    void Destroy() override;
    AdResponseInfo ResponseInfo() const override { return response_; }

    void Detach() { sdk_ = nullptr; }

private:
    friend class SandboxMobileAds;

    SandboxMobileAds* sdk_;
    FullScreenAdType type_;
    std::string unitId_;
    AdResponseInfo response_;
    int64_t revenueMicros_;
    FullScreenAdListener listener_;
    std::function<void(const AdReward&)> onReward_;
    bool shown_ = false, destroyed_ = false, rewarded_ = false;
};

// --- the banner

void SandboxBanner::Load(const AdRequest& request) {
    if (!sdk_ || destroyed_) return;
    sdk_->TraceRequest(SandboxFormat::Banner, unitId_, request);
    // Only the presence of the key counts, not its value.
    collapsible_ = request.extras.contains("collapsible");
    // Drawn when the load is asked for, not when it is answered, so the random sequence follows
    // the order of the calls whatever the delays are.
    auto outcome = sdk_->Decide(SandboxFormat::Banner);
    uint64_t load = ++loads_;
    auto self = shared_from_this();
    sdk_->Schedule(sdk_->profile_.of(SandboxFormat::Banner).loadSeconds,
                   [self, load, outcome]() -> std::function<void()> {
                       SandboxMobileAds* sdk = self->sdk_;
                       // Checked when the answer falls due, as the banner may have changed since.
                       // After two quick loads loads_ is 2, so the answer holding 1 is dropped
                       // without a trace or a call.
                       if (!sdk || self->destroyed_ || load != self->loads_) return {};
                       // A failure leaves loaded_ alone: a banner that already shows an ad keeps
                       // it when a reload fails.
                       if (!outcome.fills) {
                           const AdError& error = sdk->profile_.of(SandboxFormat::Banner).error;
                           sdk->Trace("load_failed", SandboxFormat::Banner, self->unitId_,
                                      {{"code", error.code}, {"message", error.message}});
                           return Call(self->listener_.onLoadFailed, error);
                       }
                       self->loaded_ = true;
                       // Each load of a collapsible banner opens it enlarged again, even if the
                       // one before was collapsed.
                       self->expanded_ = self->collapsible_;
                       // Lets RecordBannerImpressions count the new ad, also when the banner was
                       // on screen all along.
                       self->impressionRecorded_ = false;
                       self->revenueMicros_ = outcome.revenueMicros;
                       self->response_ = sdk->NextResponse(SandboxFormat::Banner);
                       sdk->Trace("loaded", SandboxFormat::Banner, self->unitId_,
                                  {{"responseId", self->response_.responseId}});
                       return Call(self->listener_.onLoaded);
                   });
}

void SandboxBanner::SetVisible(bool visible, std::string_view event) {
    if (!sdk_ || destroyed_) return;
    visible_ = visible;
    sdk_->Trace(event, SandboxFormat::Banner, unitId_);
    // The ticker may have stopped while nothing was shown; a tick is needed to raise or lower the
    // layer and to record an impression.
    sdk_->ticker_.Wake();
}

void SandboxBanner::Destroy() {
    if (!sdk_ || destroyed_) return;
    // Load answers still queued check this flag and fall away. A banner on screen already keeps
    // the ticker running, so the next tick takes it off the layer.
    destroyed_ = true;
    sdk_->Trace("destroy", SandboxFormat::Banner, unitId_);
}

engine::Rect SandboxBanner::rect() const {
    engine::Rect collapsed = collapsedRect();
    if (!expanded_) return collapsed;
    engine::Rect safe = ScreenScale::Now().safeArea();
    float height = std::max(collapsed.height, safe.height * kExpandedShare);
    // y grows upwards. In a safe area 2000 high starting at 0, a banner at the bottom grows up
    // from 0, and one at the top becomes 1000 high with y = 1000. A centred banner also enlarges
    // from the top. The half pixel absorbs rounding.
    float y = collapsed.y > safe.y + 0.5f ? safe.yMax() - height : safe.y;
    return {safe.x, y, safe.width, height};
}

engine::Rect SandboxBanner::collapseControl() const {
    engine::Rect r = rect();
    engine::Rect safe = ScreenScale::Now().safeArea();
    float side = std::min(safe.width, safe.height) * 0.12f;
    bool atBottom = r.y <= safe.y + 0.5f;
    // With a safe area of 1000 by 2000 the side is 120, and 24 are left free at the edges: for a
    // banner 1000 high at the bottom, x and y are both 1000 - 144 = 856.
    return {r.xMax() - side * 1.2f, atBottom ? r.yMax() - side * 1.2f : r.y + side * 0.2f, side,
            side};
}

engine::Rect SandboxBanner::collapsedRect() const {
    ScreenScale scale = ScreenScale::Now();
    engine::Rect safe = scale.safeArea();
    float width, height;
    if (size_.kind == AdSize::Kind::AnchoredAdaptive) {
        // The SDK's adaptive banners grow with the screen, between the standard and the
        // leaderboard heights.
        float shortSideDp =
            std::min(safe.width / scale.x, safe.height / scale.y) / scale.dpToPixels;
        width = safe.width;
        // A short side of 400 dp gives 60 dp; 320 would give 48 and is raised to 50; 700 would
        // give 105 and is held at 90.
        height =
            std::clamp(std::round(shortSideDp * 0.15f), 50.f, 90.f) * scale.dpToPixels * scale.y;
    } else {
        float fixedWidth = float(size_.width) * scale.dpToPixels * scale.x;
        // A full-width banner ignores the width of its size but keeps its height. A fixed one
        // wider than the safe area is narrowed to fit.
        width =
            size_.kind == AdSize::Kind::FullWidth ? safe.width : std::min(safe.width, fixedWidth);
        height = float(size_.height) * scale.dpToPixels * scale.y;
    }
    float left = safe.x, centre = safe.x + (safe.width - width) / 2, right = safe.xMax() - width;
    float top = safe.yMax() - height, bottom = safe.y, middle = safe.y + (safe.height - height) / 2;
    switch (position_) {
        case AdPosition::Top:
            return {centre, top, width, height};
        case AdPosition::Bottom:
            return {centre, bottom, width, height};
        case AdPosition::TopLeft:
            return {left, top, width, height};
        case AdPosition::TopRight:
            return {right, top, width, height};
        case AdPosition::BottomLeft:
            return {left, bottom, width, height};
        case AdPosition::BottomRight:
            return {right, bottom, width, height};
        case AdPosition::Center:
            break;
    }
    return {centre, middle, width, height};
}

std::string SandboxBanner::label() const {
    if (expanded_) return "Collapsible test banner";
    if (size_.kind == AdSize::Kind::AnchoredAdaptive) return "Adaptive test banner";
    if (size_.kind == AdSize::Kind::FullWidth) return "Smart test banner";
    return engine::Format("Banner {0}\u00D7{1}", size_.width, size_.height);
}

// --- the full-screen ad

void SandboxFullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
    if (!sdk_) return;
    SandboxFormat format = SandboxFormatOf(type_);
    // Traced before the check, so refused attempts are in the trace too.
    sdk_->Trace("show", format, unitId_, {{"responseId", response_.responseId}});
    // sdk_ is known to be set here, so CanShow fails only for an ad already shown or destroyed.
    // The other reason to refuse is an ad on screen, as there is room for one at a time.
    if (!CanShow() || sdk_->showing_) {
        AdError error{1, shown_ || destroyed_ ? "The ad has already been shown."
                                              : "Another full-screen ad is showing."};
        // The refusal goes through the queue like other answers, so the listener is not called
        // from inside Show. A refused call drops its `onReward`.
        sdk_->Schedule(0, [self = shared_from_this(), format, error]() -> std::function<void()> {
            if (!self->sdk_) return {};
            self->sdk_->Trace(
                "failed_to_show", format, self->unitId_,
                {{"responseId", self->response_.responseId}, {"message", error.message}});
            return Call(self->listener_.onFailedToShow, error);
        });
        return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    sdk_->Open(shared_from_this());
}

void SandboxFullScreenAd::Destroy() {
    if (!sdk_ || destroyed_) return;
    destroyed_ = true;
    sdk_->Trace("destroy", SandboxFormatOf(type_), unitId_, {{"responseId", response_.responseId}});
    // Takes the ad off the screen if it is the one showing. onClosed is not raised, as that
    // belongs to a tap on the close button.
    sdk_->Dismiss(this);
}

// --- the SDK

SandboxMobileAds::SandboxMobileAds(SandboxProfile profile, std::filesystem::path dataFolder,
                                   uint64_t seed)
    : profile_(std::move(profile)),
      trace_(kTraceFile, std::move(dataFolder)),
      random_(seed),
      layer_([this] { Draw(); }, [this](engine::Vector2 p) { return Covers(p); }),
      ticker_([this] { return Tick(); }) {}

// Banners and ads may be held elsewhere for longer. Without this their plain pointers would lead
// to a destroyed SDK.
SandboxMobileAds::~SandboxMobileAds() {
    for (auto& banner : banners_)
        if (auto b = banner.lock()) b->Detach();
    for (auto& ad : fullScreenAds_)
        if (auto a = ad.lock()) a->Detach();
}

void SandboxMobileAds::SetiOSAppPauseOnBackground(bool) {}

void SandboxMobileAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    // Kept to be written with each later request; it has no part in whether an ad fills.
    configuration_ = configuration;
    trace_.Append({{"event", "configuration"},
                   {"network", profile_.network},
                   {"configuration", ToJson(configuration_)}});
}

void SandboxMobileAds::Initialize(std::function<void()> completion) {
    trace_.Append({{"event", "initialize"}, {"network", profile_.network}});
    // Once initialised, a further call is answered without the delay. Calls made before that each
    // wait the full time.
    double delay = initialized_ ? 0 : profile_.initializeSeconds;
    Schedule(delay, [this, completion = std::move(completion)] {
        initialized_ = true;
        trace_.Append(
            {{"event", "initialized"}, {"network", profile_.network}, {"version", kPluginVersion}});
        return Call(completion);
    });
}

std::shared_ptr<BannerView> SandboxMobileAds::CreateBanner(std::string unitId, AdSize size,
                                                           AdPosition position) {
    auto banner = std::make_shared<SandboxBanner>(this, std::move(unitId), size, position);
    // The list holds weak references, so the caller's pointer is what keeps a banner alive. Those
    // let go are swept out here, whenever another is created.
    std::erase_if(banners_, [](const auto& b) { return b.expired(); });
    banners_.push_back(banner);
    Trace("create", SandboxFormat::Banner, banner->unitId_,
          {{"size", banner->label()}, {"position", AdPositionName(position)}});
    return banner;
}

void SandboxMobileAds::LoadFullScreenAd(FullScreenAdType type, std::string unitId,
                                        const AdRequest& request,
                                        FullScreenAdLoadCallback completion) {
    SandboxFormat format = SandboxFormatOf(type);
    TraceRequest(format, unitId, request);
    // Settled at the request, as for banners. The response number is taken only when the load is
    // answered, so numbers follow the order of the answers.
    Outcome outcome = Decide(format);
    Schedule(profile_.of(format).loadSeconds,
             [this, type, format, unitId = std::move(unitId), outcome,
              completion = std::move(completion)]() -> std::function<void()> {
                 // A failed load answers with a null ad and the profile's error, a filled one with
                 // an ad and no error.
                 if (!outcome.fills) {
                     const AdError& error = profile_.of(format).error;
                     Trace("load_failed", format, unitId,
                           {{"code", error.code}, {"message", error.message}});
                     return Call(completion, std::shared_ptr<FullScreenAd>(),
                                 std::optional<AdError>(error));
                 }
                 auto ad = std::make_shared<SandboxFullScreenAd>(
                     this, type, unitId, NextResponse(format), outcome.revenueMicros);
                 std::erase_if(fullScreenAds_, [](const auto& a) { return a.expired(); });
                 // Only a weak reference stays here: an ad that the completion does not keep is
                 // gone after the call.
                 fullScreenAds_.push_back(ad);
                 Trace("loaded", format, unitId, {{"responseId", ad->response_.responseId}});
                 return Call(completion, std::shared_ptr<FullScreenAd>(ad),
                             std::optional<AdError>());
             });
}

std::optional<engine::Rect> SandboxMobileAds::closeButton() const {
    // Counted from the opening for every type of ad, so a rewarded ad with a longer countdown can
    // be closed early, without its reward. The 1e-9 allows for rounding in the subtraction.
    if (!showing_ || Now() - shownAt_ < kCloseButtonSeconds - 1e-9) return std::nullopt;
    return CurrentLayout().close;
}

std::vector<engine::Rect> SandboxMobileAds::bannerRects() const {
    std::vector<engine::Rect> rects;
    for (const auto& banner : ShownBanners()) rects.push_back(banner->rect());
    return rects;
}

// Returns owning pointers, so the banners stay alive while a caller works through them.
std::vector<std::shared_ptr<SandboxBanner>> SandboxMobileAds::ShownBanners() const {
    std::vector<std::shared_ptr<SandboxBanner>> shown;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->shown()) shown.push_back(banner);
    return shown;
}

void SandboxMobileAds::Schedule(double delay, Fire fire) {
    // The running number keeps work due at the same moment in the order it was scheduled.
    scheduled_.push_back({Now() + delay, scheduledCount_++, std::move(fire)});
    // The ticker stops when the queue is empty and nothing is shown, so new work has to start it
    // again.
    ticker_.Wake();
}

bool SandboxMobileAds::Tick() {
    double now = Now();
    // Taps come first, to be judged against what was on screen before this tick's deliveries
    // change it.
    TakeTaps();
    if (showing_) Countdown(now);
    Deliver(now);
    // What the deliveries loaded is on screen from now on.
    RecordBannerImpressions();
    layer_.SetUp(showing_ || !ShownBanners().empty());
    // Asks for another frame while work waits or an ad is up. Otherwise ticking ends until
    // Schedule, SetVisible or Dismiss wakes it.
    return !scheduled_.empty() || layer_.up();
}

void SandboxMobileAds::Deliver(double now) {
    std::vector<std::function<void()>> calls;
    auto due = [now](const Scheduled& s) { return s.due <= now + 1e-9; };
    auto earlier = [](const Scheduled& a, const Scheduled& b) {
        return std::tie(a.due, a.order) < std::tie(b.due, b.order);
    };
    // Work that falls due schedules more only for now, so this ends.
    while (true) {
        auto next = std::min_element(scheduled_.begin(), scheduled_.end(), earlier);
        if (next == scheduled_.end() || !due(*next)) break;
        // Moved out and erased before it runs, because the work may schedule more, and adding to
        // the queue would make `next` invalid.
        Fire fire = std::move(next->fire);
        scheduled_.erase(next);
        if (auto call = fire()) calls.push_back(std::move(call));
    }
    // The calls are made only once everything due has updated the state, in the order it fell due,
    // so a listener sees the state after the whole batch.
    callbacks_.RunAndWait(std::move(calls));
}

void SandboxMobileAds::TakeTaps() {
    auto tap = layer_.TakeTap();
    if (!tap) return;
    // A full-screen ad lies over the banners and takes every tap.
    if (!showing_) return TapBanners(*tap);
    auto layout = CurrentLayout();
    bool onClose = layout.close.Contains(tap->down) && layout.close.Contains(tap->up);
    // A second owner: Dismiss clears showing_, and the ad is still needed for the trace and the
    // call after it.
    auto ad = showing_;
    SandboxFormat format = SandboxFormatOf(ad->type_);
    ordered_json response{{"responseId", ad->response_.responseId}};
    // The area alone is not enough, as closeButton() is empty until the button has appeared.
    if (onClose && closeButton()) {
        Trace("closed", format, ad->unitId_, response);
        Dismiss(ad.get());
        // The queued work owns the ad, so onClosed still arrives if the app has let go of it.
        Schedule(0, [ad] { return Call(ad->listener_.onClosed); });
    } else if (!layout.close.Contains(tap->down) && !layout.close.Contains(tap->up)) {
        // Both ends must miss the close button. A tap that starts there and slides off, or lands
        // there before the button appears, does nothing.
        Trace("clicked", format, ad->unitId_, response);
        Schedule(0, [ad] { return Call(ad->listener_.onClicked); });
    }
}

void SandboxMobileAds::TapBanners(const engine::ScreenLayer::Tap& tap) {
    for (const auto& banner : ShownBanners()) {
        // The control lies inside the enlarged banner, so it is tested first; otherwise a tap on
        // it would count as a click on the ad.
        bool onControl = banner->expanded() && TappedIn(banner->collapseControl(), tap);
        if (!onControl && TappedIn(banner->rect(), tap)) {
            Trace("clicked", SandboxFormat::Banner, banner->unitId_,
                  {{"responseId", banner->response_.responseId}});
            Schedule(0, [banner] { return Call(banner->listener_.onClicked); });
            return;
        }
        // An enlarged banner takes the whole screen: its control, or a tap beside it, collapses
        // it, so a child's touch always answers and never reaches the game under it.
        if (banner->expanded()) {
            // From now on Covers claims only the small banner's area. Only another load enlarges
            // it again.
            banner->expanded_ = false;
            Trace("collapsed", SandboxFormat::Banner, banner->unitId_,
                  {{"responseId", banner->response_.responseId}});
            return;
        }
    }
}

std::optional<engine::Rect> SandboxMobileAds::bannerCollapseControl() const {
    for (const auto& banner : ShownBanners())
        if (banner->expanded()) return banner->collapseControl();
    return std::nullopt;
}

void SandboxMobileAds::Countdown(double now) {
    auto ad = showing_;
    const SandboxFormatProfile& format = profile_.of(SandboxFormatOf(ad->type_));
    // Passes once for each rewarded ad: other types never earn, and rewarded_ stops later ticks
    // from granting it again.
    if (!IsRewarded(ad->type_) || ad->rewarded_ || now - shownAt_ < format.countdownSeconds - 1e-9)
        return;
    ad->rewarded_ = true;
    Trace("reward", SandboxFormatOf(ad->type_), ad->unitId_,
          {{"responseId", ad->response_.responseId},
           {"type", format.reward.type},
           {"amount", format.reward.amount}});
    // Callback and reward are copied, so the reward still arrives if the ad is closed or released
    // in the meantime.
    Schedule(0,
             [callback = ad->onReward_, reward = format.reward] { return Call(callback, reward); });
}

void SandboxMobileAds::RecordBannerImpressions() {
    for (const auto& banner : ShownBanners()) {
        // One impression for each loaded ad; hiding the banner and showing it again does not add
        // one.
        if (banner->impressionRecorded_) continue;
        banner->impressionRecorded_ = true;
        Trace("impression", SandboxFormat::Banner, banner->unitId_,
              {{"responseId", banner->response_.responseId}});
        // The paid line is traced now with the onPaid listener set at this moment, while
        // onImpression is read when the work falls due.
        auto paid = Paid(SandboxFormat::Banner, banner->unitId_, banner->listener_.onPaid,
                         banner->revenueMicros_);
        Schedule(0, [banner, paid] {
            auto impression = Call(banner->listener_.onImpression);
            // A queued step can return only one function, so the two calls are joined, the
            // impression before the payment. Either may be empty.
            return std::function<void()>([impression, paid] {
                if (impression) impression();
                if (paid) paid();
            });
        });
    }
}

void SandboxMobileAds::Open(std::shared_ptr<SandboxFullScreenAd> ad) {
    // This owning pointer keeps the ad alive while it is on screen, even if the app drops its own.
    showing_ = ad;
    // Starts both clocks: the wait for the close button and the reward countdown.
    shownAt_ = Now();
    SandboxFormat format = SandboxFormatOf(ad->type_);
    ordered_json response{{"responseId", ad->response_.responseId}};
    Trace("opened", format, ad->unitId_, response);
    Trace("impression", format, ad->unitId_, response);
    auto paid = Paid(format, ad->unitId_, ad->listener_.onPaid, ad->revenueMicros_);
    Schedule(0, [ad, paid] {
        auto opened = Call(ad->listener_.onOpened);
        auto impression = Call(ad->listener_.onImpression);
        return std::function<void()>([opened, impression, paid] {
            // Listeners hear these in this order from one queued step, so no other call comes
            // between them. Those without a listener are skipped.
            for (const auto& call : {opened, impression, paid})
                if (call) call();
        });
    });
}

void SandboxMobileAds::Dismiss(const SandboxFullScreenAd* ad) {
    // Destroying an ad that is not on screen must not take down the one that is.
    if (showing_.get() == ad) showing_.reset();
    // A tick is needed to lower the layer once nothing is shown.
    ticker_.Wake();
}

SandboxMobileAds::Outcome SandboxMobileAds::Decide(SandboxFormat format) {
    const SandboxFormatProfile& p = profile_.of(format);
    // Both random values are drawn whether or not the ad fills, so a change of fill rate does not
    // shift the sequence a seed gives.
    double roll = random_.Fraction();
    // The + 1 makes the maximum reachable: from 1000 to 3000 the span is 2001 and the remainder 0
    // to 2000. The maximum must not be below the minimum; equal values give a span of 1 and a
    // fixed revenue.
    uint64_t span = uint64_t(p.revenueMaxMicros - p.revenueMinMicros) + 1;
    return {roll < p.fillRate, p.revenueMinMicros + int64_t(random_.Next() % span)};
}

AdResponseInfo SandboxMobileAds::NextResponse(SandboxFormat format) {
    // One counter serves all formats, so a response id does not repeat within this SDK object and
    // can tie the trace lines of one ad together.
    return {engine::Format("sandbox-{0}-{1}", SandboxFormatName(format), ++responses_),
            profile_.adapter};
}

void SandboxMobileAds::TraceCall(std::string_view event, ordered_json fields) {
    ordered_json line{{"event", event}, {"network", profile_.network}};
    line.update(fields);
    trace_.Append(line);
}

void SandboxMobileAds::Trace(std::string_view event, SandboxFormat format,
                             const std::string& unitId, ordered_json fields) {
    ordered_json line{{"event", event},
                      {"network", profile_.network},
                      {"format", SandboxFormatName(format)},
                      {"unitId", unitId}};
    // A field named like one of the four above replaces it.
    line.update(fields);
    trace_.Append(line);
}

void SandboxMobileAds::TraceRequest(SandboxFormat format, const std::string& unitId,
                                    const AdRequest& request) {
    Trace("request", format, unitId,
          {{"extras", ordered_json(request.extras)}, {"configuration", ToJson(configuration_)}});
}

std::function<void()> SandboxMobileAds::Paid(SandboxFormat format, const std::string& unitId,
                                             std::function<void(const AdValue&)> onPaid,
                                             int64_t micros) {
    // Writes the trace line at once, whether or not anyone listens, and leaves the call itself to
    // the caller. The result is empty without a listener, so it must be tested before use.
    AdValue value{micros, profile_.currency};
    Trace("paid", format, unitId, {{"valueMicros", micros}, {"currency", value.currencyCode}});
    return Call(onPaid, value);
}

bool SandboxMobileAds::Covers(engine::Vector2 screen) const {
    // A full-screen ad or an enlarged banner claims every point of the screen; otherwise only the
    // banners' own rectangles are covered and the rest stays with the game.
    if (showing_ || bannerCollapseControl()) return true;
    auto rects = bannerRects();
    return std::any_of(rects.begin(), rects.end(),
                       [screen](const engine::Rect& r) { return r.Contains(screen); });
}

void SandboxMobileAds::Draw() const {
    // Banners are drawn first, so that a full-screen ad lies over them.
    for (const auto& banner : ShownBanners()) {
        if (banner->expanded())
            SdkPainter::DrawExpandedBanner(banner->rect(), banner->collapseControl(),
                                           banner->label());
        else
            SdkPainter::DrawBanner(banner->rect(), banner->label());
    }
    if (!showing_) return;
    double elapsed = Now() - shownAt_;
    FullScreenAdType type = showing_->type_;
    const SandboxFormatProfile& format = profile_.of(SandboxFormatOf(type));
    bool rewarded = IsRewarded(type);
    // A rewarded ad counts down to its reward, the others to their close button.
    double left = (rewarded ? format.countdownSeconds : kCloseButtonSeconds) - elapsed;
    FullScreenAdLook look{std::string(TitleOf(type)), "", "", bool(closeButton())};
    // Rounded up, so 2.3 seconds left show as 3 and the number does not reach 0. The 1e-9 keeps a
    // hair over 2 from showing as 3.
    if (left > 0) look.countdown = std::to_string(int(std::ceil(left - 1e-9)));
    std::string reward = engine::Format("{0} {1}", format.reward.amount, format.reward.type);
    if (rewarded)
        look.caption = left > 0 ? "Watch to the end to earn " + reward : "You earned " + reward;
    else
        look.caption = left > 0 ? "The ad can be closed in a moment" : "Tap \u00D7 to close the ad";
    SdkPainter::DrawFullScreen(CurrentLayout(), look);
}

}  // namespace platform
