#pragma once
// Freezes the game (PauseManager) while a fullscreen ad of the chosen formats is on screen, on
// the chosen platforms: from its show to its close, or to the end of a show that never closes
// (failed, or its ad destroyed). Each ad thaws what it froze once, whichever way it ends.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ads/AdFormat.h"
#include "framework/foundation/PauseHold.h"
#include "framework/foundation/RuntimePlatform.h"

namespace Quillomar {

class PauseWhenFullscreenAdOpen : public engine::Component {
public:
    // Scene data.
    std::vector<RuntimePlatform> platforms{RuntimePlatform::IPhonePlayer};
    std::vector<AdFormat> formats;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Subscription {
        AdFormat format;
        engine::EventToken shown, closed, showFailed;
    };
    std::vector<Subscription> subscriptions;
    std::array<PauseHold, kAdFormatCount> holds;  // by format
};

}  // namespace Quillomar
