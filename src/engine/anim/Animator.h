#pragma once
// A small state machine over timed states, each posing its object through a callback, and
// transitions fired by triggers, bools and exit times.
//
// Animators advance after Update and routines, just before the tweens, on game time x speed, or
// on unscaled time. The first state added is the default; enabling the animator restarts it
// there, keeping its parameters.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    // Applies the pose at a normalized time in [0, 1].
    std::function<void(float normalizedTime)> onUpdate;
};

// Fires when its conditions hold: the trigger is set (and is then used up), the bool has the
// given value, and the exit time (normalized, of the state being left) is reached. A
// transition needs at least one of them.
struct AnimatorTransition {
    static constexpr const char* kAnyState = "Any State";
    std::string from;  // a state, or kAnyState (never into the state already playing)
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    std::optional<float> exitTime;
};

struct AnimatorStateInfo {
    std::string name;
    // Loops completed plus the fraction of the current one; past 1 at the end of a state that
    // does not loop.
    float normalizedTime = 0;
    float length = 0;  // seconds at speed 1
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);

    void SetBool(std::string_view name, bool value);
    // False for a bool never set.
    bool GetBool(std::string_view name) const;
    // Stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    float GetCurrentStateLength() const { return GetCurrentAnimatorStateInfo().length; }

    // Advances by `seconds` of animation time (already scaled by speed).
    void Step(double seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Animation seconds from now until the transition may fire; none when it cannot within
    // `horizon`.
    std::optional<double> TimeUntil(const AnimatorTransition& t, double horizon) const;
    const AnimatorTransition* Next(double horizon, double& wait) const;
    void Enter(int state);
    void Pose() const;
    int IndexOf(std::string_view name) const;
    // The engine's Animate phase, before the tweens.
    friend class Engine;
    static void UpdateAll();

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    int current_ = -1;
    double time_ = 0;  // seconds into the current state
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
