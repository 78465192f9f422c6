/*
 * Puts the debug overlay behind a compile-time switch, so the callers need no switch of their own:
 * with the tools built in, these functions register the ads panel and set up the overlay, and
 * without them they do little more than remember the request.
 */
#include "DebugTools.h"

#include "CommandLine.h"
#include "engine/util/Log.h"

#if DENTIST_DEBUG_TOOLS
#include "framework/debug/AdsManagerDebugger.h"
#include "framework/debug/DebugOverlay.h"
#endif

namespace app {

namespace {
bool requested = false;
}

void RegisterDebugTemplates() {
#if DENTIST_DEBUG_TOOLS
    Quillomar::AdsManagerDebugger::RegisterTemplate();
#endif
}

void InstallDebugTools(const Options& options) {
    // Kept in either kind of build, so DebugRequested() may be true where no overlay exists; until
    // this line has run it is false.
    requested = options.debug;
#if DENTIST_DEBUG_TOOLS
    auto& overlay = Quillomar::DebugOverlay::Ensure();
    overlay.gestureEnabled =
        options.autoplay == 0 && options.monkey <= 0 && options.scriptFile.empty();
    if (options.debug) overlay.Open();
#else
    if (options.debug) engine::Log::Warning("dentist: this build has no debug overlay");
#endif
}

bool DebugRequested() {
    return requested;
}

}  // namespace app
