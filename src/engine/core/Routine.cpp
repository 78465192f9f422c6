/*
 * Runs coroutines as scheduled tasks. Start runs a routine up to its first wait,
 * Wait::await_suspend records on the task what it waits for, and Tick resumes the task once Ready
 * agrees. Routines that await each other form a chain, and the task's leaf marks the innermost
 * frame, the one to resume. Stop and StopAll mark tasks and put off the sweep while a routine is
 * running, because a coroutine must not be destroyed while it executes.
 */
#include "Routine.h"

#include <exception>

#include "Component.h"
#include "Routines.h"
#include "Time.h"
#include "engine/util/Log.h"

namespace engine {

// A finished child makes its parent the leaf again and jumps straight into it. A root has no
// continuation, so control returns to Resume, which then sees done().
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        p.task->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {0}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
    // Marks the whole task, so after an exception in a child, later ticks do not resume its
    // parents either.
    if (task) task->stopped = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child joins the parent's task and becomes its leaf before it runs, so a wait inside the
// child is recorded on that task and resumes the child, not the parent.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& p = child.handle_.promise();
    p.task = parent.promise().task;
    p.continuation = parent;
    p.task->leaf = child.handle_;
    return child.handle_;
}

void Wait::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    task->kind = kind;
    task->condition = std::move(condition);
    switch (kind) {
        case WaitKind::Frames:
            // NextFrame awaited in frame 10 gives target 11, so the task is ready in frame 11.
            task->target = double(Time::frameCount()) + amount;
            break;
        case WaitKind::GameTime:
            task->target = Time::timeAsDouble() + amount;
            break;
        case WaitKind::RealTime:
            task->target = Time::realtimeAsDouble() + amount;
            break;
        default:
            task->target = 0;
    }
}

Routines& Routines::Get() {
    static Routines routines;
    return routines;
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    std::unique_ptr<RoutineTask> task;
    if (spare_.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spare_.back());
        spare_.pop_back();
    }
    *task = RoutineTask{};
    // A recycled task gets a new id, so a handle to its former routine does not match it.
    task->id = nextId_++;
    task->owner = owner;
    task->root = std::move(routine);
    task->leaf = task->root.handle();
    task->root.handle().promise().task = task.get();
    RoutineTask* raw = task.get();
    RoutineHandle handle{raw->id};
    // Listed before its first run, so that the routine can already be found by StopAll during that
    // run.
    tasks_.push_back(std::move(task));
    Resume(*raw);
    return handle;
}

// Calls nest when a routine starts another, so the outer task is put back afterwards. The kind is
// cleared first; the next wait sets it again.
void Routines::Resume(RoutineTask& task) {
    RoutineTask* outer = running_;
    running_ = &task;
    task.kind = WaitKind::None;
    task.leaf.resume();
    running_ = outer;
    if (task.root.done()) task.stopped = true;
    if (task.stopped) dirty_ = true;
}

void Routines::Stop(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id) t->stopped = dirty_ = true;
    if (!running_) Sweep();
}

void Routines::StopAll(const Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->stopped = dirty_ = true;
    if (!running_) Sweep();
}

bool Routines::Ready(const RoutineTask& task, bool endOfFrame) const {
    if (task.stopped) return false;
    if (endOfFrame) return task.kind == WaitKind::EndOfFrame;
    switch (task.kind) {
        case WaitKind::Frames:
            return double(Time::frameCount()) >= task.target;
        case WaitKind::GameTime:
            // The tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
            // just under 1, yet satisfy Seconds(1) begun at 0.
            return Time::timeAsDouble() >= task.target - 1e-9;
        case WaitKind::RealTime:
            return Time::realtimeAsDouble() >= task.target - 1e-9;
        case WaitKind::Condition:
            return task.condition();
        default:
            return false;
    }
}

void Routines::Tick(bool endOfFrame) {
    // Routines started during this pass have already run up to their first wait.
    size_t n = tasks_.size();
    // Goes by index because a resumed routine may start others and make tasks_ reallocate; the
    // tasks themselves stay put on the heap.
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& task = *tasks_[i];
        if (Ready(task, endOfFrame)) Resume(task);
    }
    Sweep();
}

void Routines::Sweep() {
    if (!dirty_ || running_) return;
    dirty_ = false;
    // Destroying a frame can stop other routines (a destructor may call Stop), so collect first.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    std::erase_if(tasks_, [&](std::unique_ptr<RoutineTask>& t) {
        if (!t->stopped) return false;
        dead.push_back(std::move(t));
        return true;
    });
    for (auto& t : dead) {
        // Destroys the coroutine frame with its locals, which may run code that stops further
        // tasks.
        t->root = Routine();
        t->condition = nullptr;
        spare_.push_back(std::move(t));
    }
    // Picks up the tasks that those destructors marked.
    if (dirty_) Sweep();
}

void Routines::Clear() {
    for (auto& t : tasks_) t->stopped = true;
    dirty_ = true;
    RoutineTask* outer = running_;
    running_ = nullptr;
    Sweep();
    running_ = outer;
}

}  // namespace engine
