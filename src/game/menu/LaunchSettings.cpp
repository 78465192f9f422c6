/*
 * Reads the screen's refresh rate once, at start, as the engine's target.
 */
#include "LaunchSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace game {

void LaunchSettings::Start() {
    engine::Engine::Get().SetTargetFrameRate(engine::Screen::refreshRate());
}

}  // namespace game
