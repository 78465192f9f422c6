#pragma once
// A tween animates one value of a target (float, Vector2, Vector3, Color, or an angle in
// degrees) over a duration with an ease (out-quad unless set), after an optional delay.
//
//   Tween::To(go, [t] { return t->position().x; }, [t](float x) { ... }, 4.0f, 0.5f)
//       .SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
//
// Shapes on transforms and graphics are in Tweens.h; sequences in Sequence.h.
//
// Timing, in the Animate phase of each frame (after Update, routines and animators, before
// LateUpdate):
// - All tweens update in creation order, so of two tweens driving one property the one created
//   last wins. Game time, unless SetUpdate(true) puts a tween on unscaled time.
// - A tween's first update is the next Animate phase after its creation (this frame's, when it
//   is created before it), and advances by that frame's delta. A tween created by a callback
//   during the pass first updates in the next frame.
// - Start and end values are read when the tween starts (its delay over): a relative end is an
//   offset from the start value then; a speed-based duration is distance / speed then. From()
//   reads the current value (the end) at once and shows the start value straight away.
// - With duration d and no delay, a tween is complete on the frame where the time it has run
//   reaches d (within 1e-6 s), and then has exactly its end value. Loops are exact: a yoyo is at
//   its end value at the end of loop 1 and back at its start at the end of loop 2; each
//   incremental loop adds the whole change once more.
// - A tween whose target is destroyed stops without touching it, and calls nothing.
#include <concepts>
#include <functional>
#include <type_traits>

#include "TweenHandle.h"
#include "TweenManager.h"
#include "TweenValue.h"

namespace engine {

class Object;

template <typename Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}

    // Animates from getter()'s value at the start to `end`. A null target: no target.
    template <typename Getter, typename Setter>
    static Tween To(Object* target, Getter getter, Setter setter,
                    std::type_identity_t<TweenValueOf<Getter>> end, float duration);
    // Writes straight into `*value`, which must live as long as the target (or the tween, with
    // no target). Such tweens run as one batch before the getter/setter ones, so the per-frame
    // pass makes no indirect call; among them, the newest on one value wins.
    static Tween To(Object* target, float* value, float end, float duration);
    // An angle in degrees; see RotateMode for the way round.
    template <typename Getter, typename Setter>
    static Tween ToAngle(Object* target, Getter getter, Setter setter, float endDegrees,
                         float duration, RotateMode mode = RotateMode::Shortest);

    // Every tween of the target that updates on its own (not those inside sequences).
    static void KillAll(const Object* target, bool complete = false);

    Tween SetEase(Ease ease) const;
    // The end value is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    // Starts at the given value and ends at the current one, shown at once (relative: the
    // given value is an offset from the current one).
    Tween From(bool relative = false) const;
    // The duration given is a speed in units per second.
    Tween SetSpeedBased(bool speedBased = true) const;
};

template <typename Getter, typename Setter>
Tween Tween::To(Object* target, Getter getter, Setter setter,
                std::type_identity_t<TweenValueOf<Getter>> end, float duration) {
    using T = TweenValueOf<Getter>;
    static_assert(TweenableValue<T>, "a tween animates a float, Vector2, Vector3 or Color");
    static_assert(std::invocable<Setter&, T>, "the setter takes the getter's type");
    auto& manager = TweenManager::Get();
    auto r = manager.Create(TweenKind::Value, target, duration);
    r.cold->getter.Assign([g = std::move(getter)]() mutable { return TweenValue::Of(T(g())); });
    r.hot->setter.Assign([s = std::move(setter)](const TweenValue& v) mutable { s(v.As<T>()); });
    r.cold->given = TweenValue::Of(end);
    return Tween(manager.IdOf(r.index));
}

template <typename Getter, typename Setter>
Tween Tween::ToAngle(Object* target, Getter getter, Setter setter, float endDegrees, float duration,
                     RotateMode mode) {
    static_assert(std::is_same_v<TweenValueOf<Getter>, float>, "an angle is a float");
    Tween t = To(target, std::move(getter), std::move(setter), endDegrees, duration);
    if (auto r = TweenManager::Get().Find(t.id()))
        r.cold->shortestAngle = mode == RotateMode::Shortest;
    return t;
}

}  // namespace engine
