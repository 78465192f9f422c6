#pragma once
// What tweens and sequences share: control, and the fluent setters (each returns the handle).
// A handle is a small id; once its tween has ended every call on it does nothing.
#include <functional>

#include "TweenOptions.h"
#include "TweenRecord.h"

namespace engine {

class TweenHandleBase {
public:
    TweenId id() const { return id_; }
    // Playing, paused or waiting out its delay; false once it completed or was killed.
    bool IsActive() const;
    bool IsPlaying() const;
    // Stops the tween where it is, or with `complete` jumps to the end value (a tween looping
    // forever: the end of its current loop), runs the completion callback and then stops.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenId id) : id_(id) {}
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyUpdate(bool unscaled) const;
    void ApplyOnUpdate(std::function<void()> callback) const;
    void ApplyOnComplete(std::function<void()> callback) const;

    TweenId id_;
};

template <typename Self>
class TweenHandle : public TweenHandleBase {
public:
    // Waits this long before starting (the start value is read when it starts).
    Self SetDelay(float seconds) const { return ApplyDelay(seconds), self(); }
    // count loops in all, -1 for ever.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        return ApplyLoops(count, type), self();
    }
    // Runs on unscaled time, so a time scale of 0 does not stop it.
    Self SetUpdate(bool unscaled) const { return ApplyUpdate(unscaled), self(); }
    // After each update, the value set.
    Self OnUpdate(std::function<void()> callback) const {
        return ApplyOnUpdate(std::move(callback)), self();
    }
    Self OnComplete(std::function<void()> callback) const {
        return ApplyOnComplete(std::move(callback)), self();
    }

protected:
    using TweenHandleBase::TweenHandleBase;
    Self self() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
