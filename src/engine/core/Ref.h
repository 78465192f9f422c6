/*
 * Pairs a raw pointer with its target's shared alive flag; access goes through get(), which reads
 * the flag before it hands out the pointer.
 */
#pragma once
// A weak handle to an object: tests false once the object is destroyed.
#include <memory>
#include <type_traits>

#include "Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T may be an interface outside Object's hierarchy, but a non-null p must point at an engine
    // object, since its flag is read here.
    Ref(T* p) : ptr_(p), alive_(p ? AsObject(p)->aliveFlag() : nullptr) {
        static_assert(std::is_polymorphic_v<T>, "a Ref points at an engine object");
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two refs to different destroyed objects compare equal, as both read as null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
