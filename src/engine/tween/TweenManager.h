#pragma once
// Owns every tween record and runs them in the Animate phase of each frame (after Update,
// routines and animators, before LateUpdate). Game code uses Tween, Sequence and Tweens; this
// is their engine.
//
// Records live in chunks that never move, so a callback may create or kill tweens while the
// pass runs: a new tween waits for the next frame, a killed one is skipped and its record is
// recycled after the pass. Ids carry a generation, so a handle to an ended tween does nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenRecord.h"

namespace engine {

class Object;

class TweenManager {
public:
    // The engine's, made with it.
    static TweenManager& Get();
    ~TweenManager();

    struct Record {
        TweenHot* hot = nullptr;
        TweenCold* cold = nullptr;
        uint32_t index = kNoTween;
        explicit operator bool() const { return hot != nullptr; }
    };

    // A new playing record, first updated in the next Animate phase; with `field`, a direct
    // float tween that writes there.
    Record Create(TweenKind kind, Object* target, float duration, float* field = nullptr);
    // The record of a live tween, or an empty one.
    Record Find(TweenId id);
    TweenId IdOf(uint32_t index) const;

    void Kill(TweenId id, bool complete);
    void KillAll(const Object* target, bool complete);
    void SetPaused(TweenId id, bool paused);
    bool IsPlaying(TweenId id);
    // Reads the current value now and shows the start value: a "from" tween starts there.
    void ResolveNow(uint32_t index);

    enum class Place { Append, Join, Insert };
    void AddTween(TweenId sequence, TweenId child, Place place, float time = 0);
    void AddCallback(TweenId sequence, Place place, float time, std::function<void()> callback);
    void AddInterval(TweenId sequence, float seconds);

    // The Animate phase: every playing tween that is not inside a sequence, in creation order.
    void Update();
    // Drops every tween without touching its target.
    void Clear();
    // Live tweens that update on their own.
    size_t count() const;

    // The first fault in the records ("" when sound): each record knows its place in the pool
    // and sits in exactly the list its state says (free, doomed, its batch, or its sequence).
    std::string RecordFault() const;

private:
    struct Chunk;
    // Where a tween is: which loop, how far into it, and whether that is its very end.
    struct LoopPoint {
        int64_t loop = 0;
        double local = 0;
        bool done = false;
    };

    friend class Engine;
    friend struct TweenProbe;  // tests break the records on purpose
    TweenManager();
    TweenHot& Hot(uint32_t index) const;
    TweenCold& Cold(uint32_t index) const;
    bool Alive(uint32_t index, uint32_t generation) const {
        return Cold(index).generation == generation;
    }

    // One batch of the pass; direct float tweens take the shortcut without a call.
    template <bool Direct>
    void Pass(std::vector<TweenHot*>& batch, float scaled, float unscaled);
    template <bool Direct>
    inline void Step(TweenHot& h, float dt);
    inline void Set(TweenHot& h, const TweenValue& value);
    // Moves a tween to a position (its delay included); true when that is its end.
    bool Goto(uint32_t index, double position);
    bool Evaluate(uint32_t index, const LoopPoint& at);
    static LoopPoint Locate(const TweenHot& h, double elapsed);
    void Start(uint32_t index);
    void Resolve(uint32_t index);
    inline void Apply(uint32_t index, TweenHot& h, const LoopPoint& at);
    // Sequences; each returns false once the sequence itself is gone.
    bool MoveSequence(uint32_t index, const LoopPoint& at);
    bool MoveTimeline(uint32_t index, double to);
    bool Rewind(uint32_t index);
    bool Visit(uint32_t sequence, SequenceItem& item, double from, double to, bool forward);

    void CompleteNow(uint32_t index);
    void Finish(uint32_t index);
    void Drop(uint32_t index);
    void Sweep();
    // RecordFault for one record, given how often the lists name it.
    std::string PlaceFault(uint32_t index, bool free, bool doomed, bool batched) const;
    // Runs a user callback of a record; false when the record ended meanwhile.
    bool Call(const std::function<void()>& callback, uint32_t index, uint32_t generation);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    uint32_t size_ = 0;           // records ever made
    std::vector<uint32_t> free_;  // recycled records, next one at the back
    // Tweens updating on their own, in creation order, batched by kind: direct floats, others.
    std::vector<TweenHot*> direct_;
    std::vector<TweenHot*> active_;
    std::vector<uint32_t> doomed_;  // dropped, recycled at the next sweep
    int busy_ = 0;   // > 0 during the pass or a callback: records are recycled afterwards
    int quiet_ = 0;  // > 0 while a sequence rewinds for a new loop: no callbacks
    bool dirty_ = false;
};

}  // namespace engine
