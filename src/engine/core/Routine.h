#pragma once
// Routines: coroutines owned by a component that wait for frames, time or conditions.
//
//   engine::Routine Foo::Blink() {
//       co_await engine::Seconds(1);      // game time; RealSeconds ignores the time scale
//       co_await engine::NextFrame();
//       co_await Other();                 // runs another routine to its end
//   }
//   StartRoutine(Blink());
//
// A routine that is a lambda must not capture: its captures die with the lambda object.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a child; the parent goes on when it ends.
    struct ChildAwaiter {
        Routine& child;
        bool await_ready() const { return child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() const {}
    };
    ChildAwaiter operator co_await() & { return {*this}; }
    ChildAwaiter operator co_await() && { return {*this}; }

private:
    Handle handle_;
};

// Identifies a started routine; zero is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, Frames, GameTime, RealTime, Condition, EndOfFrame };

// Base of the awaitables below: records what the routine waits for.
struct Wait {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {WaitKind::Frames, 1};
}
inline Wait Frames(int n) {
    return {WaitKind::Frames, double(n)};
}
inline Wait Seconds(double s) {
    return {WaitKind::GameTime, s};
}
inline Wait RealSeconds(double s) {
    return {WaitKind::RealTime, s};
}
inline Wait Until(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}
inline Wait EndOfFrame() {
    return {WaitKind::EndOfFrame};
}

}  // namespace engine
