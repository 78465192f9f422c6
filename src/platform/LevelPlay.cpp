/*
 * Names the banner sizes and reaches the mediation SDK through its ServiceSlot.
 */
#include "LevelPlay.h"

#include "NullLevelPlay.h"
#include "ServiceSlot.h"

namespace platform {

std::string_view LevelPlayBannerSizeName(LevelPlayBannerSize size) {
    switch (size) {
        case LevelPlayBannerSize::BANNER:
            return "BANNER";
        case LevelPlayBannerSize::LARGE:
            return "LARGE";
        case LevelPlayBannerSize::RECTANGLE:
            return "RECTANGLE";
        case LevelPlayBannerSize::SMART:
            break;
    }
    // Serves SMART and also a number outside the enum, so a size added without its own case would
    // be reported as "SMART".
    return "SMART";
}

LevelPlay& LevelPlay::Get() {
    return ServiceSlot<LevelPlay, NullLevelPlay>::Get();
}

void LevelPlay::Set(std::unique_ptr<LevelPlay> service) {
    ServiceSlot<LevelPlay, NullLevelPlay>::Set(std::move(service));
}

}  // namespace platform
