#pragma once
// A timeline of tweens and callbacks, itself a tween: it has a delay, loops (restart and
// yoyo; incremental plays as restart), a completion callback, unscaled time and kill.
//
//   Sequence::Create()
//       .Append(Tweens::Move(t, a, 0.5f))
//       .Join(Tweens::Fade(image, 0, 0.5f))      // with the move, from its start
//       .AppendInterval(0.2f)
//       .AppendCallback([] { ... })
//       .Insert(0.1f, Tweens::Scale(t, 2, 0.3f)); // at 0.1 s on the timeline
//
// Build it in the frame it is created, before it plays. Tweens added must not have started,
// and are set up (delay, loops, ease) before they are added: their length is taken then.
// The sequence owns them: they update only through it, and end with it. Each item is moved to
// its time on the timeline, computed from the sequence's own time, so nothing drifts. A
// callback runs when the timeline crosses its time, in either direction. Tweens nested in a
// sequence ignore their own unscaled setting and may not loop for ever.
#include <functional>

#include "Tween.h"
#include "TweenHandle.h"

namespace engine {

class Object;

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    // With a target, the sequence stops when the target is destroyed and Tween::KillAll of
    // that target kills it.
    static Sequence Create(Object* target = nullptr);

    operator Tween() const { return Tween(id_); }

    // At the end of the timeline.
    Sequence Append(Tween tween) const;
    // Together with the item before it, from that item's start.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atTime, Tween tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atTime, std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    // When the sequence starts playing, after its delay.
    Sequence OnStart(std::function<void()> callback) const;

    // One loop of the timeline, in seconds.
    float Duration() const;

private:
    explicit Sequence(TweenId id) : TweenHandle(id) {}
};

}  // namespace engine
