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
    static T* Instance() { return instance_.get(); }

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
};

}  // namespace Quillomar
