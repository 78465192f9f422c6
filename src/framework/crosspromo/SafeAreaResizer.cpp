#include "SafeAreaResizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "platform/Device.h"

namespace Quillomar::CrossPromo {

void SafeAreaResizer::Awake() {
    if (!gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on {0}",
                           gameObject()->name());
        engine::Destroy(this);
        return;
    }
    Apply();
}

void SafeAreaResizer::Update() {
    Apply();
}

void SafeAreaResizer::Apply() {
    engine::Rect area = platform::Device::Get().facts().safeArea;
    int w = engine::Screen::width(), h = engine::Screen::height();
    if (area == applied_ && w == screenWidth_ && h == screenHeight_) return;
    applied_ = area;
    screenWidth_ = w;
    screenHeight_ = h;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect || w <= 0 || h <= 0 || area.width <= 0 || area.height <= 0) return;
    // The device reports the area of its own screen size; a window of another size scales it.
    const auto& facts = platform::Device::Get().facts();
    float sw = float(facts.screenWidth > 0 ? facts.screenWidth : w);
    float sh = float(facts.screenHeight > 0 ? facts.screenHeight : h);
    rect->SetAnchors({area.x / sw, area.y / sh},
                     {(area.x + area.width) / sw, (area.y + area.height) / sh});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace Quillomar::CrossPromo
