/*
 * Turns the shared handle calls into changes on the record that the id finds in the manager. Once
 * the tween has ended the lookup fails and the call is dropped, so callers may keep old handles.
 */
#include "TweenHandle.h"

#include <algorithm>

#include "TweenManager.h"

namespace engine {

bool TweenHandleBase::IsActive() const {
    return bool(TweenManager::Get().Find(id_));
}

bool TweenHandleBase::IsPlaying() const {
    return TweenManager::Get().IsPlaying(id_);
}

void TweenHandleBase::Kill(bool complete) const {
    TweenManager::Get().Kill(id_, complete);
}

void TweenHandleBase::Pause() const {
    TweenManager::Get().SetPaused(id_, true);
}

void TweenHandleBase::Play() const {
    TweenManager::Get().SetPaused(id_, false);
}

void TweenHandleBase::ApplyDelay(float seconds) const {
    if (auto r = TweenManager::Get().Find(id_)) r.hot->delay = std::max(0.0f, seconds);
}

void TweenHandleBase::ApplyLoops(int count, LoopType type) const {
    if (auto r = TweenManager::Get().Find(id_)) {
        // Any negative count means for ever and zero still plays once: -5 is stored as -1, 0 as 1.
        r.hot->loops = count < 0 ? -1 : std::max(1, count);
        r.hot->loopType = type;
    }
}

void TweenHandleBase::ApplyUpdate(bool unscaled) const {
    if (auto r = TweenManager::Get().Find(id_)) {
        if (unscaled)
            r.hot->flags |= tween_flag::kUnscaled;
        else
            r.hot->flags &= ~tween_flag::kUnscaled;
    }
}

void TweenHandleBase::ApplyOnUpdate(std::function<void()> callback) const {
    if (auto r = TweenManager::Get().Find(id_)) {
        // The flag mirrors whether a callback is set, so the per-frame pass can skip the cold
        // record. It is settled before the move below, after which the callback can't be tested.
        if (callback)
            r.hot->flags |= tween_flag::kHasOnUpdate;
        else
            r.hot->flags &= ~tween_flag::kHasOnUpdate;
        r.cold->onUpdate = std::move(callback);
    }
}

void TweenHandleBase::ApplyOnComplete(std::function<void()> callback) const {
    if (auto r = TweenManager::Get().Find(id_)) r.cold->onComplete = std::move(callback);
}

}  // namespace engine
