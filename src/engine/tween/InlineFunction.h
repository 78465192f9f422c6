#pragma once
// A callable kept inside its owner: captures up to `Capacity` bytes live in place, so storing
// one allocates nothing (std::function's small buffer is 16 bytes in libstdc++). A larger
// callable still works and goes to the heap. It neither copies nor moves: it lives in a pooled
// record that never moves.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, size_t Capacity = 24>
class InlineFunction;

template <typename R, typename... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
    static_assert(Capacity >= sizeof(void*), "room for the heap pointer of a large callable");

public:
    InlineFunction() = default;
    ~InlineFunction() { Reset(); }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;

    template <typename F>
    void Assign(F f) {
        using Fn = std::decay_t<F>;
        Reset();
        if constexpr (sizeof(Fn) <= Capacity && alignof(Fn) <= alignof(void*)) {
            new (storage_) Fn(std::move(f));
            invoke_ = [](void* s, Args... a) -> R { return (*static_cast<Fn*>(s))(a...); };
            if constexpr (!std::is_trivially_destructible_v<Fn>)
                destroy_ = [](void* s) { static_cast<Fn*>(s)->~Fn(); };
        } else {
            *reinterpret_cast<Fn**>(storage_) = new Fn(std::move(f));
            invoke_ = [](void* s, Args... a) -> R { return (**static_cast<Fn**>(s))(a...); };
            destroy_ = [](void* s) { delete *static_cast<Fn**>(s); };
        }
    }
    void Reset() {
        if (destroy_) destroy_(storage_);
        invoke_ = nullptr;
        destroy_ = nullptr;
    }
    explicit operator bool() const { return invoke_ != nullptr; }
    R operator()(Args... args) const { return invoke_(storage_, args...); }

private:
    R (*invoke_)(void*, Args...) = nullptr;
    void (*destroy_)(void*) = nullptr;
    alignas(void*) mutable unsigned char storage_[Capacity];
};

}  // namespace engine
