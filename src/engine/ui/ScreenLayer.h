#pragma once
// A screen drawn above the whole game (an SDK stand-in's ad or form, the debug overlay): an
// overlay, and while it is up a raycaster ahead of every canvas, so a press on the part it covers
// reaches nothing of the game. Its owner reads the taps on it once a frame with TakeTap().
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Renderer.h"

namespace engine {

class GameObject;

class ScreenLayer : public Overlay, public PointerRaycaster {
public:
    // Above every canvas of the game.
    static constexpr int kSortOrder = 1 << 20;

    struct Tap {
        Vector2 down, up;  // screen pixels
    };

    // `covers` says which screen points the layer takes while it is up; a higher `sortOrder`
    // draws above and takes presses first.
    ScreenLayer(std::function<void()> draw, std::function<bool(Vector2)> covers,
                int sortOrder = kSortOrder);
    ~ScreenLayer() override;
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;

    void SetUp(bool up);
    bool up() const { return up_; }
    // A press that began on the layer and was released since the last call; call once a frame
    // (from the start of a frame, before the input step, it sees the last frame's pointer).
    std::optional<Tap> TakeTap();
    // Where the press under way began on the layer, for drags; none without one.
    std::optional<Vector2> pressedAt() const { return pressedAt_; }

    int sortOrder() const override { return sortOrder_; }
    void Draw() override;
    bool raycastEnabled() const override { return up_; }
    GameObject* Raycast(Vector2 screen) const override;

private:
    std::function<void()> draw_;
    std::function<bool(Vector2)> covers_;
    int sortOrder_;
    bool up_ = false;
    // What the covered presses hit: an object with no handlers, so they go nowhere.
    Ref<GameObject> catcher_;
    std::optional<Vector2> pressedAt_;
};

}  // namespace engine
