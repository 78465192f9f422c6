/*
 * Makes both engine-wide settings once, in Start, with the refresh rate read then.
 */
#include "NeverSleepPhone.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace Quillomar {

void NeverSleepPhone::Start() {
    engine::Engine::Get().SetTargetFrameRate(engine::Screen::refreshRate());
    engine::Screen::SetNeverSleep(true);
}

}  // namespace Quillomar
