#pragma once
// The path of a shaped tween (jump, shake, spiral): its parameters, and the value at a given
// eased progress between the start and end values. Plain tweens have no shape; they lerp.
#include <variant>

#include "TweenOptions.h"
#include "TweenValue.h"
#include "engine/util/Math.h"

namespace engine {

class TweenShape {
public:
    // Arcs of |sin| added to y while the position moves straight to the end.
    struct Jump {
        float height = 1;
        int count = 1;
    };
    // Swings about the start value, ending back on it.
    struct Shake {
        Vector3 strength;
        int vibrato = 10;       // swings per second
        float randomness = 90;  // degrees, 0 to 180
        bool fadeOut = true;
        ShakeRandomness mode = ShakeRandomness::Full;
    };
    // Turns about an axis through the start position.
    struct Spiral {
        Vector3 axis{0, 0, 1};
        SpiralMode mode = SpiralMode::Expand;
        float speed = 1;        // radius growth, units per second
        float frequency = 10;   // turns per second
        float depth = 0;        // travel along the axis, units per second
        bool snapping = false;  // moves in whole units from the start
    };

    void Set(const Jump& jump) { shape_ = jump; }
    void Set(const Shake& shake);
    void Set(const Spiral& spiral) { shape_ = spiral; }
    void Reset() { shape_ = std::monostate{}; }

    // The value at eased progress p of a tween from start to end lasting duration seconds.
    TweenValue Evaluate(const TweenValue& start, const TweenValue& end, float p, float duration);

private:
    struct ShakeState {
        Shake params;
        int segments = 0;  // swings, fixed on the first evaluation
        int segment = -1;  // the swing that from..to spans
        Vector3 from, to;
        Vector3 heading;  // per axis, degrees: the direction of the latest swing
    };
    static TweenValue AtJump(const Jump& j, const TweenValue& start, const TweenValue& end,
                             float p);
    static TweenValue AtShake(ShakeState& s, const TweenValue& start, float p, float duration);
    static TweenValue AtSpiral(const Spiral& s, const TweenValue& start, float p, float duration);
    // The offset at the boundary between swings b - 1 and b; none at either end.
    static Vector3 SwingPoint(ShakeState& s, int b);

    std::variant<std::monostate, Jump, ShakeState, Spiral> shape_;
};

}  // namespace engine
