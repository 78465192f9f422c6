/*
 * Opens the window with its renderer, times the frames and turns SDL's events into engine input
 * and application events. Create does the steps that can fail and undoes them on failure, so the
 * constructor receives a working window and renderer. PollEvents drains the queue through Handle,
 * which passes window, key, mouse and finger events to their own handlers. Mouse and finger
 * positions both go through ToView and feed the same pointer queue. UpdateView publishes the
 * output's size, density and refresh rate at the start and again whenever the window changes size
 * or display.
 */
#include "SdlBackend.h"

#include <optional>
#include <set>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "engine/sdl/WindowView.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// The length reported for the first frame, which has no earlier one to measure from.
constexpr double kFirstFrame = 1.0 / 60.0;

// Letters and digits are mapped by offset, which needs Key to list them in the same unbroken order
// as SDL: SDLK_c is 2 past SDLK_a, so it becomes Key::A + 2. Android's back button acts as Escape.
// A key without a match gives nothing, and HandleKey drops it.
std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Alpha0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_F12:
            return Key::F12;
        default:
            return std::nullopt;
    }
}

// Without a display SDL falls back to video drivers that show nothing; those count only when
// asked for by name (tests ask for "dummy").
bool ShowsSomething() {
    // The driver's name is null while video is not running, and a string_view cannot be made from
    // null.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, or the variable
    bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || (requested && *requested);
}

}  // namespace

// Static, so listeners can subscribe before a window exists and stay subscribed after it closes.
Event<>& SdlBackend::onLowMemory() {
    static Event<> event;
    return event;
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options) {
    // Touches arrive as touches only; the backend merges them with the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // SDL reads this when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Cannot open a window (no display?): {0}", SDL_GetError());
        return nullptr;
    }
    if (!ShowsSomething()) {
        // Logged before the subsystem quits, since the driver's name is gone afterwards.
        Log::Error("Cannot open a window: no display found (SDL chose the {0} video driver)",
                   SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // With high DPI allowed, the output can have more pixels than the window has points, so sizes
    // in the two units must not be mixed.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Machines without a usable accelerated renderer still get a window, drawn in software.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("Cannot open a window: {0}", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Vsync is a request that the renderer may not grant, so the flag is read back from what was
    // made. The zeroed struct means vsync counts as off if the query fails, and BeginFrame then
    // does the waiting.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    Log::Info("Window {0}x{1} ({2} video, {3} renderer, vsync {4})", options.width, options.height,
              SDL_GetCurrentVideoDriver(), info.name ? info.name : "unknown", vsync ? "on" : "off");
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, vsync));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window),
      renderer_(renderer),
      target_(std::make_unique<SdlRenderTarget>(renderer)),
      vsync_(vsync) {
    // UpdateView sets the view on `target_`, so the target must already exist; it is announced to
    // Renderer only once its view is set.
    UpdateView();
    Renderer::SetWindowTarget(target_.get());
}

SdlBackend::~SdlBackend() {
    Renderer::SetWindowTarget(nullptr);
    // The target draws through the renderer, so it must go first. Left to the member's own
    // destructor, it would go after the renderer was destroyed.
    target_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Meaningful only once BeginFrame has set `lastCounter_`. Counter ticks are divided by ticks per
// second: 5,000,000 ticks at 10,000,000 a second are 0.5 s.
double SdlBackend::SecondsSinceLastFrame() const {
    Uint64 now = SDL_GetPerformanceCounter();
    return double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
}

double SdlBackend::BeginFrame(double minimumFrameTime) {
    // Zero marks that no frame has begun yet.
    if (!lastCounter_) {
        lastCounter_ = SDL_GetPerformanceCounter();
        return kFirstFrame;
    }
    // With vsync, presenting has already waited for the display.
    if (!vsync_) {
        double delay = FramePacing::Delay(SecondsSinceLastFrame(), minimumFrameTime);
        // SDL_Delay takes whole milliseconds and the cast rounds down: 0.0157 s sleeps for 15 ms.
        // The delta is measured after the sleep, so it includes it.
        if (delay > 0) SDL_Delay(Uint32(delay * 1000));
    }
    double delta = SecondsSinceLastFrame();
    lastCounter_ = SDL_GetPerformanceCounter();
    return delta;
}

void SdlBackend::Present() {
    SDL_RenderPresent(renderer_);
}

void SdlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (Screen::neverSleep() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
}

void SdlBackend::UpdateView() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    target_->SetView({0, 0, w, h});
    float dpi = 0;
    // Some displays report no density, or a zero one; 96, the usual desktop value, stands in. The
    // refresh rate below has a fallback too, as SDL gives 0 when it is unknown.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 ||
        dpi <= 0)
        dpi = 96;
    Screen::Set(w, h, dpi);
    SDL_DisplayMode mode{};
    bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
                 mode.refresh_rate > 0;
    Screen::SetRefreshRate(known ? mode.refresh_rate : Screen::kDefaultRefreshRate);
}

Vector2 SdlBackend::ToView(Vector2 window) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return WindowView::ToView(window, {float(ww), float(wh)}, {float(ow), float(oh)});
}

// Minimising and the system's background notice may both come: the app hears one.
void SdlBackend::SetPaused(bool paused) {
    // Compared with the engine's own state, so repeated notices from either source stop here.
    if (paused == Engine::Get().applicationPaused()) return;
    Engine::Get().SendApplicationPause(paused);
}

void SdlBackend::HandleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Moving to another display can change the density and refresh rate even when the size
        // stays the same.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateView();
            break;
        // A browser tab that is hidden gets no frames: for the game it is in the background.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Engine::Get().SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Engine::Get().SendApplicationFocus(false);
            break;
        default:
            break;
    }
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& e) {
    auto key = ToKey(e.keysym.sym);
    // Dropping repeats makes a held key one press, however long it is down.
    if (!key || e.repeat) return;
    // A desktop has no accelerometer: the D key shakes the device.
    if (e.type == SDL_KEYDOWN && *key == Key::D) Input::QueueShake();
    if (e.type == SDL_KEYDOWN)
        Input::QueueKeyDown(*key);
    else
        Input::QueueKeyUp(*key);
}

void SdlBackend::HandleMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            Input::QueuePointerMove(ToView({float(e.motion.x), float(e.motion.y)}));
        return;
    }
    // Only the left button acts as the pointer. Mouse events that SDL makes from touches are
    // skipped, as HandleFinger already reports those touches.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    Vector2 at = ToView({float(e.button.x), float(e.button.y)});
    if (e.type == SDL_MOUSEBUTTONDOWN)
        Input::QueuePointerDown(at);
    else
        Input::QueuePointerUp(at);
}

// Only the first finger down is followed, until it lifts; the others are only counted.
void SdlBackend::HandleFinger(const SDL_TouchFingerEvent& e) {
    // With finger 1 down and followed, finger 2 landing makes the other count 1. When finger 1
    // lifts, finger 2 does not take over: it stays counted until it lifts, and the next new finger
    // to land becomes the pointer.
    if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = e.fingerId;
    } else if (!fingerDown_ || e.fingerId != finger_) {
        if (e.type == SDL_FINGERDOWN) otherFingers_.insert(e.fingerId);
        if (e.type == SDL_FINGERUP) otherFingers_.erase(e.fingerId);
        Input::SetOtherTouchCount(int(otherFingers_.size()));
        return;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // SDL gives finger positions as fractions of the window, while ToView expects window points:
    // 0.5 across a window 1280 wide is 640.
    Vector2 at = ToView({e.x * float(w), e.y * float(h)});
    if (e.type == SDL_FINGERDOWN) {
        Input::QueuePointerDown(at);
    } else if (e.type == SDL_FINGERMOTION) {
        Input::QueuePointerMove(at);
    } else {
        Input::QueuePointerUp(at);
        // Cleared only after the pointer's release is queued, leaving the pointer free for the
        // next finger that lands.
        fingerDown_ = false;
    }
}

void SdlBackend::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Engine::Get().Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_APP_LOWMEMORY:
            onLowMemory().Invoke();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger);
            break;
        default:
            break;
    }
}

}  // namespace engine
