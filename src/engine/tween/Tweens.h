#pragma once
// Ready-made tweens of transforms and graphics. Each targets the object it animates, so it stops
// when that object is destroyed, and Tween::KillAll(gameObject) ends it.
//
//   Tweens::Jump(t, {3, 0, 0}, 2, 1, 0.6f);
//   Tweens::ShakeRotation(t, 0.5f, {0, 0, 20}).SetEase(Ease::Linear);
//   Tweens::Fade(spriteRenderer, 0, 0.3f).SetDelay(1);
#include <concepts>
#include <type_traits>

#include "Tween.h"
#include "TweenOptions.h"
#include "engine/core/Object.h"
#include "engine/util/Math.h"

namespace engine {

class Transform;

// A sprite renderer, a UI image: anything with `Color color() const` and `SetColor(Color)`.
template <typename G>
concept Colored = requires(G& g, Color c) {
    { g.color() } -> std::convertible_to<Color>;
    g.SetColor(c);
};

class Tweens {
public:
    // World position.
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    // Position relative to the parent.
    static Tween MoveLocal(Transform* t, Vector3 end, float duration);
    static Tween MoveLocalX(Transform* t, float end, float duration);
    static Tween MoveLocalY(Transform* t, float end, float duration);
    // Rotation about the view axis in degrees: the world rotation, or the object's own (local)
    // one. SetRelative turns by `degrees` from where it is.
    static Tween Rotate(Transform* t, float degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween RotateLocal(Transform* t, float degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Local scale.
    static Tween Scale(Transform* t, float end, float duration);
    static Tween Scale(Transform* t, Vector3 end, float duration);
    // The alpha of its colour; the rest of the colour stays.
    template <Colored Graphic>
    static Tween Fade(Graphic* graphic, float endAlpha, float duration);
    // Moves in a straight line to `end` (world position) while `count` arcs of the given height
    // lift y; lands exactly on `end`.
    static Tween Jump(Transform* t, Vector3 end, float height, int count, float duration);
    // Shakes the local euler angles by up to `strength` degrees per axis, `vibrato` swings a
    // second, and ends exactly where it began. randomness is in degrees, 0 to 180; fadeOut
    // shrinks the swings to nothing over the duration.
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    // Circles the world position about `axis` through the start with a radius growing by
    // `speed` units a second, `frequency` turns a second, moving along the axis by `depth`
    // units a second; snapping keeps it whole units from the start. ExpandThenContract closes
    // back to end exactly at the start.
    static Tween Spiral(Transform* t, float duration, Vector3 axis = {0, 0, 1},
                        SpiralMode mode = SpiralMode::Expand, float speed = 1, float frequency = 10,
                        float depth = 0, bool snapping = false);

private:
    // A dead handle and a warning, for a null transform or graphic.
    static Tween Missing(const char* what);
    static Tween Axis(Transform* t, int axis, bool local, float end, float duration);
};

template <Colored Graphic>
Tween Tweens::Fade(Graphic* graphic, float endAlpha, float duration) {
    if (!graphic) return Missing("fade");
    Object* target = nullptr;
    if constexpr (std::is_base_of_v<Object, Graphic>) target = graphic;
    return Tween::To(
        target, [graphic] { return float(Color(graphic->color()).a); },
        [graphic](float a) {
            Color c = graphic->color();
            c.a = a;
            graphic->SetColor(c);
        },
        endAlpha, duration);
}

}  // namespace engine
