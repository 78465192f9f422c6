#pragma once
// The scheduler of every running routine.
#include <memory>
#include <vector>

#include "Routine.h"

namespace engine {

struct RoutineTask {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    Routine::Handle leaf;  // innermost routine, the one to resume
    WaitKind kind = WaitKind::None;
    double target = 0;  // frame number or time to resume at
    std::function<bool()> condition;
    bool stopped = false;
};

class Routines {
public:
    static Routines& Get();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Resumes the routines whose wait is over: the per-frame pass, or the end-of-frame one.
    void Tick(bool endOfFrame);
    void Clear();
    size_t count() const { return tasks_.size(); }

private:
    bool Ready(const RoutineTask& task, bool endOfFrame) const;
    void Resume(RoutineTask& task);
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<std::unique_ptr<RoutineTask>> spare_;
    uint64_t nextId_ = 1;
    RoutineTask* running_ = nullptr;
    bool dirty_ = false;
};

}  // namespace engine
