/*
 * Sends each builder call to the tween manager under the sequence's id, so copies of a handle all
 * drive one timeline. Order of calls matters: Append and intervals go by the length built so far,
 * Join by the start of the latest item.
 */
#include "Sequence.h"

#include "TweenManager.h"

namespace engine {

using Place = TweenManager::Place;

Sequence Sequence::Create(Object* target) {
    auto& manager = TweenManager::Get();
    auto r = manager.Create(TweenKind::Sequence, target, 0);
    return Sequence(manager.IdOf(r.index));
}

Sequence Sequence::Append(Tween tween) const {
    TweenManager::Get().AddTween(id_, tween.id(), Place::Append);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    TweenManager::Get().AddTween(id_, tween.id(), Place::Join);
    return *this;
}

Sequence Sequence::Insert(float atTime, Tween tween) const {
    TweenManager::Get().AddTween(id_, tween.id(), Place::Insert, atTime);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    TweenManager::Get().AddCallback(id_, Place::Append, 0, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
    TweenManager::Get().AddCallback(id_, Place::Insert, atTime, std::move(callback));
    return *this;
}

// The interval counts as the item before for a following Join, which then begins with the
// interval, not after it.
Sequence Sequence::AppendInterval(float seconds) const {
    TweenManager::Get().AddInterval(id_, seconds);
    return *this;
}

Sequence Sequence::OnStart(std::function<void()> callback) const {
    if (auto r = TweenManager::Get().Find(id_)) r.cold->onStart = std::move(callback);
    return *this;
}

float Sequence::Duration() const {
    auto r = TweenManager::Get().Find(id_);
    // Counts neither the delay nor the loops, and is 0 once the sequence has ended.
    return r ? r.hot->duration : 0;
}

}  // namespace engine
