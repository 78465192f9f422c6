/*
 * Creates tweens that write straight into a float and stores the tween options in the manager's
 * record, found by id; when the tween has ended the setters change nothing. Relative and
 * speed-based are read once, as the tween resolves and starts, while the ease is read at each
 * step.
 */
#include "Tween.h"

#include "engine/util/Log.h"

namespace engine {

Tween Tween::To(Object* target, float* value, float end, float duration) {
    if (!value) {
        Log::Warning("Tween: no value to animate");
        return {};
    }
    auto& manager = TweenManager::Get();
    auto r = manager.Create(TweenKind::Value, target, duration, value);
    r.cold->given = TweenValue::Of(end);
    return Tween(manager.IdOf(r.index));
}

void Tween::KillAll(const Object* target, bool complete) {
    TweenManager::Get().KillAll(target, complete);
}

Tween Tween::SetEase(Ease ease) const {
    if (auto r = TweenManager::Get().Find(id_)) r.hot->ease = ease;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (auto r = TweenManager::Get().Find(id_)) r.cold->relative = relative;
    return *this;
}

Tween Tween::From(bool relative) const {
    auto& manager = TweenManager::Get();
    if (auto r = manager.Find(id_); r && r.hot->kind != TweenKind::Sequence) {
        r.cold->from = true;
        r.cold->relative = r.cold->relative || relative;
        // Start and end are fixed here, so SetRelative has to come before From to have an effect.
        manager.ResolveNow(r.index);
    }
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    if (auto r = TweenManager::Get().Find(id_)) r.cold->speedBased = speedBased;
    return *this;
}

}  // namespace engine
