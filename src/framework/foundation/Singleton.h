#pragma once
// One component base for every published instance: T::Instance() is the instance of T that the
// policy registered, null once that instance is destroyed.
//
//   class Dentist : public Singleton<Dentist> {...};                          // last wins
//   class Vaso : public Singleton<Vaso, SingletonPolicy::FirstWins> {...};
//   class Boca : public Singleton<Boca, SingletonPolicy::FirstWinsDestroyDuplicates> {...};
//
// Base is the component class the singleton extends (InitializableSystem for
// SingletonInitializableSystem).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/util/Log.h"

namespace Quillomar {

enum class SingletonPolicy {
    // Every new instance takes the slot.
    LastWins,
    // A new instance takes the slot only when it holds no live one; a duplicate keeps running
    // but is not reachable through Instance().
    FirstWins,
    // As FirstWins, and a duplicate destroys its own object.
    FirstWinsDestroyDuplicates,
};

template <typename T, SingletonPolicy Policy = SingletonPolicy::LastWins,
          typename Base = engine::Component>
class Singleton : public Base {
public:
    // For a caller that works without the instance: null is an answer, not a fault.
    static T* Instance() { return instance_.get(); }
    // For a caller that needs the instance: a missing one is a wiring fault, logged once per
    // type instead of silently turning a feature off.
    static T* Required() {
        if (!instance_ && !reported_) {
            reported_ = true;
            engine::Log::Error("Missing service: {0}", engine::ClassName(typeid(T)));
        }
        return instance_.get();
    }

protected:
    // Derived classes that extend Awake call this first.
    void Awake() override {
        if (Policy == SingletonPolicy::LastWins || !instance_)
            instance_ = static_cast<T*>(this);
        else if (Policy == SingletonPolicy::FirstWinsDestroyDuplicates && instance_.get() != this)
            engine::Destroy(this->gameObject());
    }

private:
    static inline engine::Ref<T> instance_;
    static inline bool reported_ = false;
};

}  // namespace Quillomar
