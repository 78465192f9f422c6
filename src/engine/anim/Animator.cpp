/*
 * Runs named states on a clock and moves between them when transitions allow it. Once a pass,
 * UpdateAll walks the enabled animators and gives Step their scaled time. Step asks Next for the
 * earliest transition that fits in that time, which asks TimeUntil how long each one must wait,
 * then poses, enters the new state and spends what is left there. States and transitions refer to
 * each other by name, so states have to be added before the transitions that use them. A current_
 * of -1 means there is no state yet, and Step then does nothing.
 */
#include "Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
// Float frame times add up to a hair under or over a state's length.
constexpr double kEpsilon = 1e-6;
// Transitions that fire without time passing could chain forever.
constexpr int kMaxTransitionsPerStep = 8;

// Enabled animators, in the order they were enabled. Slots of animators disabled during the
// pass are cleared and removed after it.
std::vector<Animator*>& Running() {
    static std::vector<Animator*> running;
    return running;
}
}  // namespace

void Animator::UpdateAll() {
    auto& running = Running();
    // The count is taken once, so animators enabled by a callback during the pass first step in
    // the next one. Indexing, unlike iterators, survives the vector growing meanwhile.
    for (size_t i = 0, n = running.size(); i < n; ++i) {
        Animator* a = running[i];
        if (!a) continue;
        float dt = a->updateMode_ == AnimatorUpdateMode::Normal ? Time::deltaTime()
                                                                : Time::unscaledDeltaTime();
        a->Step(double(dt) * a->speed_);
    }
    std::erase(running, nullptr);
}

void Animator::OnEnable() {
    Running().push_back(this);
    if (!states_.empty()) Enter(0);
}

void Animator::OnDisable() {
    auto& running = Running();
    auto it = std::find(running.begin(), running.end(), this);
    // Erasing here would shift later entries under the index of a running UpdateAll and skip one
    // of them.
    if (it != running.end()) *it = nullptr;
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

void Animator::AddState(AnimatorState state) {
    // Names must be unique because IndexOf returns the first match; the earlier state wins.
    if (IndexOf(state.name) >= 0) {
        Log::Warning("[Animator] {0}: state \"{1}\" is already there", gameObject()->name(),
                     state.name);
        return;
    }
    // A negative length becomes zero, which the code dividing by the length checks for.
    state.length = std::max(state.length, 0.0f);
    states_.push_back(std::move(state));
    if (current_ < 0) Enter(0);
}

void Animator::AddTransition(AnimatorTransition t) {
    bool fromKnown = t.from == AnimatorTransition::kAnyState || IndexOf(t.from) >= 0;
    // Without a condition the transition would be ready at every step, so it is refused.
    bool hasCondition = !t.trigger.empty() || !t.boolName.empty() || t.exitTime;
    if (!fromKnown || IndexOf(t.to) < 0 || !hasCondition) {
        Log::Warning("[Animator] {0}: transition \"{1}\" -> \"{2}\" ignored: {3}",
                     gameObject()->name(), t.from, t.to,
                     hasCondition ? "add its states first" : "it has no condition");
        return;
    }
    transitions_.push_back(std::move(t));
}

void Animator::SetBool(std::string_view name, bool value) {
    // The map compares string views directly, so a string is only built the first time a name is
    // set.
    auto it = bools_.find(name);
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end())
        triggers_.emplace(std::string(name), true);
    else
        it->second = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

// Trigger and bool are tested as they stand now, so they either rule the transition out or cost no
// waiting; only the exit time can give a wait above zero.
std::optional<double> Animator::TimeUntil(const AnimatorTransition& t, double horizon) const {
    if (!t.trigger.empty()) {
        auto it = triggers_.find(t.trigger);
        if (it == triggers_.end() || !it->second) return std::nullopt;
    }
    if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) return std::nullopt;
    if (!t.exitTime) return 0.0;
    const AnimatorState& s = states_[current_];
    const double length = s.length, exit = *t.exitTime;
    // A looping state of length 2 with exit 0.25 at time 3 gives ceil(1.5 - 0.25) = 2, so the
    // target is (2 + 0.25) * 2 = 4.5 and the wait 1.5. The 1e-9 keeps a time that rounds just past
    // the exit from being sent a whole loop further. An exit above 1, or a state that does not
    // loop, has one fixed target.
    double target = exit * length;
    // A looping state reaches its exit time once in every loop.
    if (s.loop && exit <= 1 && length > 0)
        target = (std::max(std::ceil(time_ / length - exit - 1e-9), 0.0) + exit) * length;
    // An exit already passed gives zero, so a condition that becomes true later fires at once.
    double wait = std::max(target - time_, 0.0);
    if (wait > horizon + kEpsilon) return std::nullopt;
    // A wait let in by the epsilon is cut to the horizon, so Step never ends up with negative time
    // remaining.
    return std::min(wait, horizon);
}

// The transition that fires first within `horizon`; from any state before the state's own.
const AnimatorTransition* Animator::Next(double horizon, double& wait) const {
    const AnimatorTransition* best = nullptr;
    for (bool any : {true, false}) {
        for (const AnimatorTransition& t : transitions_) {
            bool fromAny = t.from == AnimatorTransition::kAnyState;
            if (fromAny != any) continue;
            if (fromAny ? t.to == states_[current_].name : t.from != states_[current_].name)
                continue;
            auto w = TimeUntil(t, horizon);
            // Only a strictly shorter wait replaces the best, so ties go to the any-state pass
            // first and then to the transition added earlier.
            if (w && (!best || *w < wait)) {
                best = &t;
                wait = *w;
            }
        }
    }
    return best;
}

void Animator::Step(double seconds) {
    if (current_ < 0) return;
    double remaining = seconds;
    // With 0.5 s to spend and a transition 0.2 s away, the old state gets 0.2 and the new one 0.3.
    // If the hop limit is reached, the rest of the time goes to whichever state is current.
    for (int hop = 0; hop < kMaxTransitionsPerStep; ++hop) {
        double wait = 0;
        const AnimatorTransition* t = Next(remaining, wait);
        if (!t) break;
        time_ += wait;
        remaining -= wait;
        // The state being left shows its pose at the moment it ends, so an exit at its end
        // leaves the end pose behind even when the next state has none.
        Pose();
        // Used up before the next hop looks for transitions, or the same trigger could fire again
        // in this step. Bools keep their value.
        if (!t->trigger.empty()) ResetTrigger(t->trigger);
        Enter(IndexOf(t->to));
    }
    time_ += remaining;
    Pose();
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (current_ < 0) return {};
    const AnimatorState& s = states_[current_];
    // A state of zero length counts as finished, which also avoids dividing by zero.
    float normalized = s.length > 0 ? float(time_ / s.length) : 1.0f;
    return {s.name, normalized, s.length, s.loop};
}

void Animator::Pose() const {
    const AnimatorState& s = states_[current_];
    if (!s.onUpdate) return;
    float n = GetCurrentAnimatorStateInfo().normalizedTime;
    // At 2.25 a looping state poses at 0.25, while one that does not loop holds its end pose at 1.
    s.onUpdate(s.loop ? n - std::floor(n) : std::min(n, 1.0f));
}

}  // namespace engine
