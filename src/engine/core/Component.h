#pragma once
// Behaviour attached to a GameObject; the engine calls the hooks a component overrides.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Object.h"
#include "Ref.h"
#include "Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// The per-frame hooks a component type overrides; the world only calls those.
enum ComponentHook : unsigned {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    template <typename T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it lives while this component's object is
    // active and not destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls fn after `delay` seconds of game time, while this object stays active.
    RoutineHandle Invoke(std::function<void()> fn, float delay);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Runs once when the scene or template that made this component has been built, before
    // Awake: reports scene data the component needs but lacks, through Require.
    virtual void Validate() const {}

protected:
    // Logs "Missing scene data: {class}.{field} on {scene}/{path}" when the field is unset: a
    // null handle, clip or sprite, an empty template or text, or an empty list or one with a null
    // item.
    template <typename T>
    void Require(const T& field, std::string_view name) const {
        if (!IsSet(field)) ReportMissing(name);
    }
    // The same for a list that may be empty but holds no null item.
    template <typename T>
    void RequireItems(const std::vector<T>& list, std::string_view name) const {
        if (!list.empty()) Require(list, name);
    }

private:
    template <typename T>
    static bool IsSet(const T& field) {
        return static_cast<bool>(field);
    }
    static bool IsSet(const std::string& text) { return !text.empty(); }
    template <typename T>
    static bool IsSet(const std::vector<T>& list) {
        for (const T& item : list)
            if (!IsSet(item)) return false;
        return !list.empty();
    }
    void ReportMissing(std::string_view field) const;

    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    unsigned hooks_ = 0;
    // Index in each of the world's lists (update, fixed update, late update, enabled), or -1.
    int slots_[4] = {-1, -1, -1, -1};
};

// Names the hooks of T publicly, so that overrides declared protected can be inspected too
// (hooks must not be private).
template <typename T>
struct HookProbe : T {
    using T::FixedUpdate;
    using T::LateUpdate;
    using T::Update;
};

template <typename T>
constexpr unsigned HooksOf() {
    using Base = void (Component::*)();
    using Probe = HookProbe<T>;
    unsigned hooks = 0;
    if (!std::is_same_v<decltype(&Probe::Update), Base>) hooks |= kHookUpdate;
    if (!std::is_same_v<decltype(&Probe::FixedUpdate), Base>) hooks |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&Probe::LateUpdate), Base>) hooks |= kHookLateUpdate;
    return hooks;
}

}  // namespace engine

// Component::GetComponent is defined there, once GameObject is complete.
#include "GameObject.h"
