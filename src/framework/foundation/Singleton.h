#pragma once
// A component base that publishes the most recently created instance of T.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillomar {

template <typename T>
class Singleton : public engine::Component {
public:
    // Null once the registered instance has been destroyed.
    static T* Instance() { return instance_.get(); }

protected:
    // Derived classes that extend Awake call this first.
    void Awake() override { instance_ = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Quillomar
