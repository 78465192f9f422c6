/*
 * Holds the registered world drawables and overlays as plain pointers and draws them in sorted
 * order into a render target. RenderFrame draws the window first, if there is one, then lets
 * TakeDueScreenshots draw the same scene into an off-screen target and save it. Both paths go
 * through DrawFrame, which points Graphics at the target, brackets the drawing with BeginFrame and
 * EndFrame, and detaches Graphics at the end. Everything shares one State, so whatever is
 * registered must be removed before it is destroyed.
 */
#include "Renderer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Drivers.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

struct Screenshot {
    std::filesystem::path file;
    double seconds;
};

struct AddedOverlay {
    Overlay* overlay;
    uint64_t added;
};

struct State {
    std::vector<AddedOverlay> overlays;
    uint64_t overlaysAdded = 0;
    std::vector<WorldDrawable*> world;
    RenderTarget* window = nullptr;
    std::vector<Screenshot> screenshots;  // by time
    int failedScreenshots = 0;
    bool drawEveryFrame = false;
    std::unique_ptr<RenderTarget> software;
    // Reused every frame, so steady frames allocate nothing.
    std::vector<WorldDrawable*> sortedWorld;
    std::vector<AddedOverlay> sortedOverlays;
};

State& S();

// Drawn into for screenshots, by the installed drivers; none when they cannot draw off screen.
RenderTarget* SoftwareTarget() {
    State& s = S();
    Vector2 size{float(Screen::width()), float(Screen::height())};
    // Kept between calls while the screen size holds; a changed size replaces the target, and the
    // textures it had go with it.
    if (s.software && s.software->viewSize() == size) return s.software.get();
    const auto& make = Drivers::Get().offscreen;
    s.software = make ? make(Screen::width(), Screen::height()) : nullptr;
    if (!make) Log::Error("[Render] cannot take a screenshot: no off-screen drawing installed");
    return s.software.get();
}

void TakeDueScreenshots() {
    State& s = S();
    // The small margin lets a screenshot count as due when rounding leaves the clock a hair below
    // its time.
    double now = Time::realtimeAsDouble() + 1e-9;
    bool due = !s.screenshots.empty() && s.screenshots.front().seconds <= now;
    if (!due && !s.drawEveryFrame) return;
    RenderTarget* target = SoftwareTarget();
    // A screenshot shows every drawing at its size; a frame drawn only to be drawn, as a phone
    // would, waits for nothing.
    if (target) target->SetExact(due);
    if (target) Renderer::DrawFrame(*target);
    // One drawn frame serves every screenshot due: with shots at 1.0 and 1.5 and the clock at 1.6,
    // both files get the same picture. A shot that fails is counted and dropped too, not tried
    // again.
    while (!s.screenshots.empty() && s.screenshots.front().seconds <= now) {
        const Screenshot& shot = s.screenshots.front();
        if (target && target->SaveImage(shot.file))
            Log::Info("[Render] screenshot {0} at {1} s", shot.file.string(),
                      Time::realtimeSinceStartup());
        else
            ++s.failedScreenshots;
        s.screenshots.erase(s.screenshots.begin());
    }
}

State& S() {
    // Never destroyed: components may unregister while the program exits.
    static State& state = *new State;
    return state;
}

}  // namespace

void Renderer::RenderFrame() {
    State& s = S();
    if (s.window) DrawFrame(*s.window);
    TakeDueScreenshots();
}

// Overlays, world drawables and the window target stay registered; the off-screen target is made
// anew when next needed.
void Renderer::Reset() {
    State& s = S();
    s.screenshots.clear();
    s.failedScreenshots = 0;
    s.drawEveryFrame = false;
    s.software.reset();
}

void Renderer::AddOverlay(Overlay* overlay) {
    State& s = S();
    auto same = [&](const AddedOverlay& a) { return a.overlay == overlay; };
    // Null and repeated additions are ignored. An overlay removed and added again gets a higher
    // number, so it then draws after others of equal order.
    if (overlay && std::none_of(s.overlays.begin(), s.overlays.end(), same))
        s.overlays.push_back({overlay, ++s.overlaysAdded});
}
void Renderer::RemoveOverlay(Overlay* overlay) {
    std::erase_if(S().overlays, [&](const AddedOverlay& a) { return a.overlay == overlay; });
}
void Renderer::AddWorld(WorldDrawable* drawable) {
    auto& world = S().world;
    if (drawable && std::find(world.begin(), world.end(), drawable) == world.end())
        world.push_back(drawable);
}
void Renderer::RemoveWorld(WorldDrawable* drawable) {
    std::erase(S().world, drawable);
}

void Renderer::SetWindowTarget(RenderTarget* target) {
    S().window = target;
    if (target) target->SetExact(false);
}

void Renderer::SetDrawEveryFrame(bool draw) {
    S().drawEveryFrame = draw;
}

void Renderer::ScheduleScreenshot(std::filesystem::path file, double seconds) {
    auto& shots = S().screenshots;
    // Keeps the list sorted by time, which lets TakeDueScreenshots look at the front alone; equal
    // times stay in the order they were scheduled.
    auto at = std::upper_bound(shots.begin(), shots.end(), seconds,
                               [](double t, const Screenshot& s) { return t < s.seconds; });
    shots.insert(at, {std::move(file), seconds});
}

int Renderer::FailedScreenshots() {
    return S().failedScreenshots;
}

void Renderer::DrawFrame(RenderTarget& target) {
    State& s = S();
    const Camera* camera = Camera::main();
    Graphics::SetTarget(&target);
    target.BeginFrame(camera ? camera->backgroundColor : Color::black());

    // Sorting and drawing use a copy, so a drawable registered while the world is being drawn
    // waits for the next frame.
    s.sortedWorld.assign(s.world.begin(), s.world.end());
    // std::sort does not preserve the order of equal elements, so creation() settles ties between
    // drawables of the same layer and order.
    std::sort(s.sortedWorld.begin(), s.sortedWorld.end(), [](WorldDrawable* a, WorldDrawable* b) {
        int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
        if (la != lb) return la < lb;
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->creation() < b->creation();
    });
    for (WorldDrawable* d : s.sortedWorld) d->Draw();

    s.sortedOverlays.assign(s.overlays.begin(), s.overlays.end());
    std::sort(s.sortedOverlays.begin(), s.sortedOverlays.end(),
              [](const AddedOverlay& a, const AddedOverlay& b) {
                  int oa = a.overlay->sortOrder(), ob = b.overlay->sortOrder();
                  return oa != ob ? oa < ob : a.added < b.added;
              });
    for (const AddedOverlay& o : s.sortedOverlays) o.overlay->Draw();

    target.EndFrame();
    Graphics::SetTarget(nullptr);
}

}  // namespace engine
