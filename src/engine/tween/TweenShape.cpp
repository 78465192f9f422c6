/*
 * Turns eased progress into a value on a jump, shake or spiral path, or a plain lerp when no shape
 * is set. Jumps and spirals depend on their arguments alone, so progress may come in any order. A
 * shake carries state from call to call: its swing count, the two ends of the current swing, and
 * the headings that SwingPoint advances as it draws random points.
 */
#include "TweenShape.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Random.h"

namespace engine {

namespace {

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Lanes(const TweenValue& v) {
    return v.As<Vector3>();
}

}  // namespace

// A new state has no swings yet, so the next evaluation draws them afresh. The limit of 180 keeps
// half a turn within 90 degrees, where a harmonic swing cannot change side.
void TweenShape::Set(const Shake& shake) {
    ShakeState s;
    s.params = shake;
    s.params.randomness = std::clamp(shake.randomness, 0.0f, 180.0f);
    shape_ = s;
}

TweenValue TweenShape::Evaluate(const TweenValue& start, const TweenValue& end, float p,
                                float duration) {
    if (auto* j = std::get_if<Jump>(&shape_)) return AtJump(*j, start, end, p);
    if (auto* s = std::get_if<ShakeState>(&shape_)) return AtShake(*s, start, p, duration);
    if (auto* s = std::get_if<Spiral>(&shape_)) return AtSpiral(*s, start, p, duration);
    return Lerp(start, end, p);
}

TweenValue TweenShape::AtJump(const Jump& j, const TweenValue& start, const TweenValue& end,
                              float p) {
    TweenValue v = Lerp(start, end, p);
    // The fraction of the current arc; exactly 0 at p = 1, so the landing is exact.
    float arcs = p * float(std::max(1, j.count));
    // With count 2 and p = 0.25, arcs is 0.5 and the lift is the full height; at p = 0.5 the first
    // arc touches down.
    float f = arcs - std::floor(arcs);
    v.v[1] += j.height * std::sin(kPi * f);
    return v;
}

Vector3 TweenShape::SwingPoint(ShakeState& s, int b) {
    if (b <= 0 || b >= s.segments) return {};
    const Shake& k = s.params;
    float fade = k.fadeOut ? 1 - float(b) / float(s.segments) : 1;
    float reach[3];
    float* heading[3] = {&s.heading.x, &s.heading.y, &s.heading.z};
    for (int i = 0; i < 3; ++i) {
        float turn = Random::Range(-k.randomness, k.randomness);
        if (k.mode == ShakeRandomness::Full) {
            *heading[i] += 180 + turn;
            reach[i] = std::cos(*heading[i] * kDeg2Rad);
        } else {
            *heading[i] += 180;
            // With randomness 90 the halved turn is at most 45 degrees, so the reach stays above
            // about 0.7 of the faded strength.
            reach[i] = std::cos(*heading[i] * kDeg2Rad) * std::cos(turn * 0.5f * kDeg2Rad);
        }
        *heading[i] = std::fmod(*heading[i], 360.0f);
    }
    return {k.strength.x * fade * reach[0], k.strength.y * fade * reach[1],
            k.strength.z * fade * reach[2]};
}

TweenValue TweenShape::AtShake(ShakeState& s, const TweenValue& start, float p, float duration) {
    if (s.segments == 0) {
        // At least two swings, since a single one would have only its zero ends. A vibrato of 10
        // over 0.5 seconds gives 5.
        s.segments = std::max(2, int(std::lround(float(s.params.vibrato) * duration)));
        // Each axis starts on a random side; with no randomness it then swings back and forth.
        auto side = [] { return Random::Value() < 0.5f ? 0.0f : 180.0f; };
        s.heading = {side(), side(), side()};
    }
    float x = std::clamp(p, 0.0f, 1.0f) * float(s.segments);
    // At p = 1, x equals segments; staying in the last swing gives a fraction of 1, which lands
    // exactly on its zero end.
    int seg = std::min(int(x), s.segments - 1);
    if (seg != s.segment) {
        // Neighbouring swings share a boundary point; any other jump draws both ends anew.
        if (seg == s.segment + 1) {
            s.from = s.to;
            s.to = SwingPoint(s, seg + 1);
        } else if (seg == s.segment - 1) {
            s.to = s.from;
            s.from = SwingPoint(s, seg);
        } else {
            s.from = SwingPoint(s, seg);
            s.to = SwingPoint(s, seg + 1);
        }
        s.segment = seg;
    }
    return start + Lerp(TweenValue::Of(s.from), TweenValue::Of(s.to), x - float(seg));
}

TweenValue TweenShape::AtSpiral(const Spiral& s, const TweenValue& start, float p, float duration) {
    Vector3 n = s.axis.magnitude() > 0 ? s.axis / s.axis.magnitude() : Vector3{0, 0, 1};
    // The helper must not be nearly parallel to n, or the cross product shrinks towards zero and u
    // cannot be normalised. For n = (0, 0, 1), u is x and w is y.
    Vector3 ref = std::abs(n.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    Vector3 u = Cross(ref, n);
    u = u / u.magnitude();
    Vector3 w = Cross(n, u);

    float t = p * duration;
    // Seconds of widening so far; back to 0 at the end of an expand-then-contract spiral.
    float open = s.mode == SpiralMode::Expand ? t : std::min(t, duration - t);
    float angle = 2 * kPi * s.frequency * t;
    Vector3 offset =
        (u * std::cos(angle) + w * std::sin(angle)) * (s.speed * open) + n * (s.depth * open);
    if (s.snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    return TweenValue::Of(Lanes(start) + offset);
}

}  // namespace engine
