/*
 * Measures the steady-clock time between ticks and reports a long gap through `anrDetected` once
 * frames resume. `create` stores the callbacks; `start` sets the first reference time and wakes
 * the ticker.
 */
#include "WebWatchdog.h"

#include <emscripten.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/util/Format.h"

namespace platform {

namespace {
// pre.js notes when the page is hidden; this reads and clears the note.
EM_JS(bool, PageWasHidden, (), {
    var hidden = Module.dentistWasHidden || document.hidden;
    Module.dentistWasHidden = false;
    return hidden;
});
}  // namespace

void WebWatchdog::create(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

void WebWatchdog::start() {
    last_ = Clock::now();
    // Called to clear an old note, which would otherwise excuse the first gap.
    PageWasHidden();
    ticker_.Wake();
}

bool WebWatchdog::Tick() {
    Clock::time_point now = Clock::now();
    double gap = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // PageWasHidden stays on the left of `||` so that its note is cleared on every tick, even a
    // resting one.
    bool excused = PageWasHidden() || engine::Engine::Get().restingOnPurpose();
    if (gap >= kStallSeconds && !excused && callbacks_.anrDetected) {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        callbacks_.anrDetected(engine::Format(
            "the main thread completed no frame for {0} s in scene {1}", std::round(gap * 10) / 10,
            scene ? scene->name() : std::string("(none)")));
    }
    return true;
}

}  // namespace platform
