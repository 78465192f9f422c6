#pragma once
// A screen of an SDK stand-in drawn above the whole game: an overlay, and while it is up a
// raycaster ahead of every canvas, so a press on the part it covers reaches nothing of the game.
// Its owner reads the taps on it once a frame with TakeTap().
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Renderer.h"

namespace engine {
class GameObject;
}

namespace platform {

class ScreenLayer : public engine::Overlay, public engine::PointerRaycaster {
public:
    // Above every canvas of the game.
    static constexpr int kSortOrder = 1 << 20;

    struct Tap {
        engine::Vector2 down, up;  // screen pixels
    };

    // `covers` says which screen points the layer takes while it is up.
    ScreenLayer(std::function<void()> draw, std::function<bool(engine::Vector2)> covers);
    ~ScreenLayer() override;
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;

    void SetUp(bool up);
    bool up() const { return up_; }
    // A press that began on the layer and was released since the last call; call once a frame
    // (from the start of a frame, before the input step, it sees the last frame's pointer).
    std::optional<Tap> TakeTap();

    int sortOrder() const override { return kSortOrder; }
    void Draw() override;
    bool raycastEnabled() const override { return up_; }
    engine::GameObject* Raycast(engine::Vector2 screen) const override;

private:
    std::function<void()> draw_;
    std::function<bool(engine::Vector2)> covers_;
    bool up_ = false;
    // What the covered presses hit: an object with no handlers, so they go nowhere.
    engine::Ref<engine::GameObject> catcher_;
    std::optional<engine::Vector2> pressedAt_;
};

}  // namespace platform
