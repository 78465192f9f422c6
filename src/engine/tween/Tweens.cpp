/*
 * Builds tweens of a transform's position, rotation and scale, each from a getter and a setter
 * that hold the raw transform pointer, with its game object as the tween's target. A null
 * transform is caught before it is dereferenced. Shaped paths start as ordinary Vector3 tweens,
 * whose pooled record is then switched to a shape before its first update.
 */
#include "Tweens.h"

#include "TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

Tween Position(Transform* t, bool local, Vector3 end, float duration) {
    if (local)
        return Tween::To(
            t->gameObject(), [t] { return t->localPosition(); },
            [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration);
    return Tween::To(
        t->gameObject(), [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end,
        duration);
}

// Gives a position or angle tween a shaped path. Shakes and spirals circle their start, so
// their end is the start: a zero offset.
template <typename Shape>
Tween Shaped(Tween tween, const Shape& shape, bool aroundStart) {
    // Expects a Vector3 tween: a jump lifts the second lane, and shakes and spirals offset three.
    // A handle without a live record passes through unchanged.
    if (auto r = TweenManager::Get().Find(tween.id())) {
        r.hot->kind = TweenKind::Shape;
        r.cold->shape.Set(shape);
        if (aroundStart) {
            // Relative with a zero offset makes the end equal the start, whatever end the tween
            // was created with.
            r.cold->relative = true;
            r.cold->given = {};
        }
    }
    return tween;
}

}  // namespace

Tween Tweens::Missing(const char* what) {
    Log::Warning("Tweens: nothing to {0}", what);
    return {};
}

// Any axis other than 0 means y. The null check here covers the four single-axis moves.
Tween Tweens::Axis(Transform* t, int axis, bool local, float end, float duration) {
    if (!t) return Missing("move");
    // Small enough to live inside the tween record.
    struct Access {
        // Together 16 bytes on a 64-bit platform, the size TweenCold's getter is declared with, so
        // another field may no longer fit.
        Transform* t;
        int axis;
        bool local;
        Vector3 Get() const { return local ? t->localPosition() : t->position(); }
        void Set(Vector3 p) const { local ? t->SetLocalPosition(p) : t->SetPosition(p); }
    } a{t, axis, local};
    return Tween::To(
        t->gameObject(), [a] { return a.axis == 0 ? a.Get().x : a.Get().y; },
        [a](float v) {
            // Reads the position again at each write and changes one coordinate, so a MoveX and a
            // MoveY can run on the same transform together.
            Vector3 p = a.Get();
            (a.axis == 0 ? p.x : p.y) = v;
            a.Set(p);
        },
        end, duration);
}

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    return t ? Position(t, false, end, duration) : Missing("move");
}
Tween Tweens::MoveX(Transform* t, float end, float duration) {
    return Axis(t, 0, false, end, duration);
}
Tween Tweens::MoveY(Transform* t, float end, float duration) {
    return Axis(t, 1, false, end, duration);
}
Tween Tweens::MoveLocal(Transform* t, Vector3 end, float duration) {
    return t ? Position(t, true, end, duration) : Missing("move");
}
Tween Tweens::MoveLocalX(Transform* t, float end, float duration) {
    return Axis(t, 0, true, end, duration);
}
Tween Tweens::MoveLocalY(Transform* t, float end, float duration) {
    return Axis(t, 1, true, end, duration);
}

Tween Tweens::Rotate(Transform* t, float degrees, float duration, RotateMode mode) {
    if (!t) return Missing("rotate");
    // With Shortest, going from 350 to 10 degrees turns forward by 20 and not back by 340.
    return Tween::ToAngle(
        t->gameObject(), [t] { return t->rotation(); }, [t](float d) { t->SetRotation(d); },
        degrees, duration, mode);
}

Tween Tweens::RotateLocal(Transform* t, float degrees, float duration, RotateMode mode) {
    if (!t) return Missing("rotate");
    return Tween::ToAngle(
        t->gameObject(), [t] { return t->localRotation(); },
        [t](float d) { t->SetLocalRotation(d); }, degrees, duration, mode);
}

Tween Tweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return Missing("scale");
    return Tween::To(
        t->gameObject(), [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); },
        end, duration);
}

Tween Tweens::Jump(Transform* t, Vector3 end, float height, int count, float duration) {
    if (!t) return Missing("jump");
    return Shaped(Position(t, false, end, duration), TweenShape::Jump{height, count}, false);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut, ShakeRandomness mode) {
    if (!t) return Missing("shake");
    // The zero end is not a target angle: Shaped makes it an offset from the angles at the start.
    // Swings are spaced evenly in eased progress, so an ease crowds them together where it runs
    // fast.
    Tween tween = Tween::To(
        t->gameObject(), [t] { return t->localEulerAngles(); },
        [t](Vector3 e) { t->SetLocalEulerAngles(e); }, Vector3{}, duration);
    return Shaped(tween, TweenShape::Shake{strength, vibrato, randomness, fadeOut, mode}, true);
}

Tween Tweens::Spiral(Transform* t, float duration, Vector3 axis, SpiralMode mode, float speed,
                     float frequency, float depth, bool snapping) {
    if (!t) return Missing("spiral");
    return Shaped(Position(t, false, Vector3{}, duration),
                  TweenShape::Spiral{axis, mode, speed, frequency, depth, snapping}, true);
}

}  // namespace engine
