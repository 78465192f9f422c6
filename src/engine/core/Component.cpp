/*
 * Hands enabling to the World and routines to the Routines scheduler, passing the component itself
 * as the owner by which its routines are later stopped.
 */
#include "Component.h"

#include "GameObject.h"
#include "Routines.h"
#include "World.h"
#include "engine/util/Log.h"

namespace engine {

Component::~Component() {
    Routines::Get().StopAll(this);
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    World::Get().SetEnabled(this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The owner is tested first because the other checks use it; a refused caller gets an empty
    // handle.
    if (!owner_ || !owner_->activeInHierarchy() || destroyPending()) {
        Log::Warning("Routine not started: {0} is inactive", owner_ ? owner_->name() : "?");
        return {};
    }
    return Routines::Get().Start(this, std::move(routine));
}

namespace {
// Both parameters are taken by value: they live in the coroutine's frame, while references could
// dangle once the first wait returns to the caller.
Routine CallAfter(std::function<void()> fn, float delay) {
    co_await Seconds(delay);
    fn();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float delay) {
    return StartRoutine(CallAfter(std::move(fn), delay));
}

void Component::StopRoutine(RoutineHandle handle) {
    Routines::Get().Stop(handle);
}
void Component::StopAllRoutines() {
    Routines::Get().StopAll(this);
}

void Component::ReportMissing(std::string_view field) const {
    Log::Warning("Missing scene data: {0}.{1} on {2}", className(), field, owner_->HierarchyPath());
}

}  // namespace engine
