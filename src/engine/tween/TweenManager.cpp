/*
 * Advances pooled tweens and sequences each frame, writes their values and retires them when they
 * end. Create files a record in one of two batches, and Update passes over both: Step either
 * writes the value at once or goes through Goto, Locate and Evaluate. A sequence stays in its
 * batch and drives its children by calling Goto on them from Visit. Endings meet in Drop, which
 * marks the record dead and changes its generation; Sweep recycles it once busy_ is back to zero.
 * User callbacks can end the very tween that runs them, so code after one checks generation or
 * state before going on.
 */
#include "TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/util/Invariant.h"
#include "engine/util/Log.h"

namespace engine {

using namespace tween_flag;

namespace {

// Frame times are float sums, so a tween counts as done within a microsecond of its end.
constexpr double kEpsilon = 1e-6;

// Brings an angle to the range -180 to 180 by taking off the nearest whole number of turns: 350
// gives 350 - 360 = -10.
float WrapDegrees(float d) {
    return d - 360.0f * std::round(d / 360.0f);
}

double LengthOf(const TweenHot& h) {
    return double(h.delay) + double(h.duration) * std::max(h.loops, 1);
}

bool Gone(const TweenHot& h) {
    return h.state == TweenState::Free || h.state == TweenState::Dead;
}

}  // namespace

// Hot and cold records lie in separate arrays, so walking the hot ones does not pull cold data
// into the cache. The batches hold raw TweenHot pointers, which is why a chunk must stay at its
// address.
struct TweenManager::Chunk {
    static constexpr uint32_t kShift = 10;
    static constexpr uint32_t kSize = 1u << kShift;
    TweenHot hot[kSize];
    TweenCold cold[kSize];
};

TweenManager& TweenManager::Get() {
    return Engine::Get().tweens();
}

TweenManager::TweenManager() = default;

// Defined here because destroying the chunk pointers needs the complete Chunk type, which the
// header only declares.
TweenManager::~TweenManager() = default;

// The high bits pick the chunk and the low ten the slot: record 2500 is slot 452 of chunk 2. There
// is no range check, so callers must pass an index below size_.
TweenHot& TweenManager::Hot(uint32_t index) const {
    return chunks_[index >> Chunk::kShift]->hot[index & (Chunk::kSize - 1)];
}

TweenCold& TweenManager::Cold(uint32_t index) const {
    return chunks_[index >> Chunk::kShift]->cold[index & (Chunk::kSize - 1)];
}

// Takes a recycled record if there is one, else the next slot of the pool. A recycled record was
// blanked by Sweep but keeps the generation Drop gave it, so ids from its earlier use still fail.
TweenManager::Record TweenManager::Create(TweenKind kind, Object* target, float duration,
                                          float* field) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // size_ only grows, so a multiple of 1024 means the last chunk is full, or that there is
        // none yet.
        if ((size_ & (Chunk::kSize - 1)) == 0) chunks_.push_back(std::make_unique<Chunk>());
        index = size_++;
        // Set when the record is first made; Reset leaves it alone.
        Hot(index).index = index;
    }
    TweenHot& h = Hot(index);
    TweenCold& c = Cold(index);
    h.state = TweenState::Playing;
    h.kind = kind;
    h.duration = std::max(0.0f, duration);
    h.field = field;
    // The shared pointer keeps the flag itself in memory after the target is destroyed, so the
    // pass can still read through the raw pointer and see false.
    if (target) {
        c.aliveOwner = target->aliveFlag();
        h.alive = c.aliveOwner.get();
    }
    (field ? direct_ : active_).push_back(&h);
    return {&h, &c, index};
}

TweenManager::Record TweenManager::Find(TweenId id) {
    // The range check must come first, since Alive reads the record. A blank id has generation 0
    // and fails here.
    if (id.index >= size_ || !Alive(id.index, id.generation)) return {};
    TweenHot& h = Hot(id.index);
    // A dead or free record already carries its next generation, so an id made from it by IdOf
    // would match; the state check rejects it.
    if (Gone(h)) return {};
    return {&h, &Cold(id.index), id.index};
}

TweenId TweenManager::IdOf(uint32_t index) const {
    return {index, Cold(index).generation};
}

size_t TweenManager::count() const {
    size_t n = 0;
    // Ended tweens and freshly nested ones stay in the batches until the next sweep, so both are
    // filtered out. Paused tweens count.
    for (const auto* batch : {&direct_, &active_})
        n += size_t(std::count_if(batch->begin(), batch->end(), [](const TweenHot* h) {
            return !Gone(*h) && !(h->flags & kNested);
        }));
    return n;
}

// ---- Control ----

void TweenManager::Kill(TweenId id, bool complete) {
    Record r = Find(id);
    if (!r) return;
    if (r.hot->flags & kNested) {
        Log::Warning("Tween: a tween inside a sequence ends with its sequence; kill that instead");
        return;
    }
    if (complete)
        CompleteNow(r.index);
    else
        Drop(r.index);
}

void TweenManager::KillAll(const Object* target, bool complete) {
    if (!target) return;
    // Tweens are matched to their target by the address of its alive flag, which Create stored in
    // the record.
    const bool* flag = target->aliveFlag().get();
    // Tweens that completion callbacks start meanwhile are left alone.
    for (auto* batch : {&direct_, &active_})
        for (size_t i = 0, n = batch->size(); i < n; ++i) {
            TweenHot& h = *(*batch)[i];
            // Nested tweens are passed over even when they move this target, because they end with
            // their sequence.
            if (h.alive != flag || Gone(h) || (h.flags & kNested)) continue;
            if (complete)
                CompleteNow(h.index);
            else
                Drop(h.index);
        }
}

// Pausing a nested tween does nothing: its sequence moves it whatever its own state says.
void TweenManager::SetPaused(TweenId id, bool paused) {
    Record r = Find(id);
    if (!r || (r.hot->flags & kNested)) return;
    r.hot->state = paused ? TweenState::Paused : TweenState::Playing;
}

bool TweenManager::IsPlaying(TweenId id) {
    Record r = Find(id);
    if (!r) return false;
    // A nested tween's own state is set to Playing on joining, so the answer comes from the
    // outermost sequence. The walk ends because AddTween cannot form a cycle.
    uint32_t index = r.index;
    while (Cold(index).parent != kNoTween) index = Cold(index).parent;
    return Hot(index).state == TweenState::Playing;
}

// Resolve works only once per record, so when the tween later starts it keeps the values read
// here.
void TweenManager::ResolveNow(uint32_t index) {
    TweenHot& h = Hot(index);
    if (h.alive && !*h.alive) return;
    Resolve(index);
    Set(h, h.start);
}

// ---- Sequences ----

void TweenManager::AddTween(TweenId sequence, TweenId child, Place place, float time) {
    Record s = Find(sequence), c = Find(child);
    if (!s || s.hot->kind != TweenKind::Sequence) {
        Log::Warning("Sequence: the sequence has already ended");
        return;
    }
    if (!c) {
        Log::Warning("Sequence: the tween to add has already ended");
        return;
    }
    // Once nested, a sequence's length is already part of its parent's timeline, so it must not
    // grow. This also rules out cycles, as a sequence inside another accepts nothing more.
    // Position is checked too because it advances during the delay, before kStarted is set.
    if ((s.hot->flags & (kStarted | kNested)) || s.hot->position > 0) {
        Log::Warning("Sequence: tweens are added before the sequence plays or is nested");
        return;
    }
    if (c.index == s.index || (c.hot->flags & (kStarted | kNested)) || c.hot->position > 0) {
        Log::Warning("Sequence: a tween joins one sequence, before it starts playing");
        return;
    }
    // The timeline needs a finite length for each child, or nothing could be appended after it.
    if (c.hot->loops < 0) {
        Log::Warning("Sequence: a tween looping forever plays once inside a sequence");
        c.hot->loops = 1;
    }
    if (c.cold->speedBased) {
        Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as duration");
        c.cold->speedBased = false;
    }
    // Append starts at the current end, Join together with the item added last. Appending A (2 s),
    // joining B (3 s) and appending C puts A and B at 0 and C at 3.
    float at = place == Place::Append ? s.hot->duration
               : place == Place::Join ? s.cold->lastStart
                                      : std::max(0.0f, time);
    s.cold->items.push_back({at, c.index, {}});
    s.cold->lastStart = at;
    s.hot->duration = std::max(s.hot->duration, float(at + LengthOf(*c.hot)));
    c.hot->flags |= kNested;
    // A child paused earlier is set playing, since from here on the sequence's state decides.
    c.hot->state = TweenState::Playing;
    c.cold->parent = s.index;
    dirty_ = true;  // leaves the list of tweens that update on their own
}

void TweenManager::AddCallback(TweenId sequence, Place place, float time,
                               std::function<void()> callback) {
    Record s = Find(sequence);
    if (!s || s.hot->kind != TweenKind::Sequence || (s.hot->flags & (kStarted | kNested))) {
        Log::Warning("Sequence: callbacks are added to a live sequence before it plays");
        return;
    }
    float at = place == Place::Append ? s.hot->duration : std::max(0.0f, time);
    s.cold->items.push_back({at, kNoTween, std::move(callback)});
    s.cold->lastStart = at;
    s.hot->duration = std::max(s.hot->duration, at);
}

void TweenManager::AddInterval(TweenId sequence, float seconds) {
    Record s = Find(sequence);
    if (!s || s.hot->kind != TweenKind::Sequence || (s.hot->flags & (kStarted | kNested))) {
        Log::Warning("Sequence: intervals are added to a live sequence before it plays");
        return;
    }
    // A Join after an interval starts where the interval starts, an Append where it ends: with 2 s
    // on the timeline and 1 s added, that is 2 and 3.
    s.cold->lastStart = s.hot->duration;
    s.hot->duration += std::max(0.0f, seconds);
}

// ---- The pass ----

void TweenManager::Update() {
    // Clears out what was killed or nested since the last frame, so the pass does not walk over
    // it.
    Sweep();
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    ++busy_;
    Pass<true>(direct_, scaled, unscaled);
    Pass<false>(active_, scaled, unscaled);
    --busy_;
    Sweep();
    ENGINE_INVARIANT(RecordFault());
}

std::string TweenManager::RecordFault() const {
    // How often each record is listed, per list.
    std::vector<uint8_t> free(size_), doomed(size_), batched(size_);
    auto tally = [&](const std::vector<uint32_t>& list, std::vector<uint8_t>& seen,
                     const char* name) -> std::string {
        for (uint32_t index : list) {
            if (index >= size_) return Format("{0} list: record {1} of {2}", name, index, size_);
            // The increment yields the old count, so the second sighting of an index is the one
            // reported.
            if (seen[index]++) return Format("{0} list: record {1} twice", name, index);
        }
        return {};
    };
    if (std::string fault = tally(free_, free, "free"); !fault.empty()) return fault;
    if (std::string fault = tally(doomed_, doomed, "doomed"); !fault.empty()) return fault;
    for (const auto* batch : {&direct_, &active_})
        for (const TweenHot* h : *batch) {
            // The range test comes first because Hot would index past the chunks with a bad
            // number.
            if (h->index >= size_ || &Hot(h->index) != h)
                return Format("batch: a record that thinks it is {0}", h->index);
            if (batched[h->index]++) return Format("batch: record {0} twice", h->index);
            if ((h->field != nullptr) != (batch == &direct_))
                return Format("batch: record {0} in the other batch", h->index);
        }
    for (uint32_t index = 0; index < size_; ++index)
        if (std::string fault = PlaceFault(index, free[index], doomed[index], batched[index]);
            !fault.empty())
            return fault;
    return {};
}

std::string TweenManager::PlaceFault(uint32_t index, bool free, bool doomed, bool batched) const {
    const TweenHot& h = Hot(index);
    const TweenCold& c = Cold(index);
    if (h.index != index) return Format("record {0} thinks it is {1}", index, h.index);
    // The raw pointer is valid only as long as this record's shared pointer holds the same flag.
    if (h.alive != c.aliveOwner.get())
        return Format("record {0} watches a flag it does not hold", index);
    if (h.state == TweenState::Free) {
        if (!free) return Format("record {0} is free but not in the free list", index);
        if (batched) return Format("record {0} is free but still updated", index);
        return {};
    }
    if (free) return Format("record {0} is in use and in the free list", index);
    if (h.state == TweenState::Dead)
        return doomed ? "" : Format("record {0} ended but is never recycled", index);
    if (doomed) return Format("record {0} is playing and doomed", index);
    const bool nested = h.flags & kNested;
    if (nested != (c.parent != kNoTween))
        return Format("record {0}: nested and parent disagree", index);
    if (!nested) return batched ? "" : Format("record {0} plays in no batch", index);
    if (c.parent >= size_ || Hot(c.parent).kind != TweenKind::Sequence || Gone(Hot(c.parent)))
        return Format("record {0} is nested in no live sequence", index);
    const TweenCold& parent = Cold(c.parent);
    bool held = std::any_of(parent.items.begin(), parent.items.end(),
                            [&](const SequenceItem& item) { return item.child == index; });
    return held ? "" : Format("record {0} is not on its sequence's timeline", index);
}

template <bool Direct>
void TweenManager::Pass(std::vector<TweenHot*>& batch, float scaled, float unscaled) {
    // The size is read once, so tweens that callbacks append to this batch wait for its next pass.
    // Indexing is needed because an append may reallocate the vector.
    for (size_t i = 0, n = batch.size(); i < n; ++i) {
        TweenHot& h = *batch[i];
        if (h.state != TweenState::Playing || (h.flags & kNested)) continue;
        Step<Direct>(h, (h.flags & kUnscaled) ? unscaled : scaled);
    }
}

void TweenManager::Set(TweenHot& h, const TweenValue& value) {
    if (h.field)
        *h.field = value.v[0];
    else if (h.setter)
        h.setter(value);
}

// Moves one top-level tween by a frame. The target check comes before the time check, so a tween
// whose target is gone is dropped even while time stands still.
template <bool Direct>
[[gnu::always_inline]] inline void TweenManager::Step(TweenHot& h, float dt) {
    uint32_t index = h.index;
    if (h.alive && !*h.alive) {
        Drop(index);  // the target is gone: stop without touching it
        return;
    }
    // With no time passing nothing is evaluated, so neither setters nor callbacks run.
    if (dt <= 0) return;
    h.position += dt;
    // Most tweens on most frames take a shortcut past the loop and sequence logic: a plain tween
    // that has started, has no update callback and is inside its first loop (so neither yoyo
    // nor incremental changes it).
    double elapsed = h.position - h.delay;
    // The last microsecond is left to Goto, which lands exactly on the end and reports completion.
    // With delay 1, duration 2 and position 2, elapsed is 1 and the ease gets 0.5.
    if (h.kind == TweenKind::Value && (h.flags & (kStarted | kHasOnUpdate)) == kStarted &&
        elapsed < h.duration - kEpsilon) {
        float p = EaseCurve(h.ease, float(elapsed) / h.duration);
        if constexpr (Direct)
            *h.field = h.start.v[0] * (1 - p) + h.end.v[0] * p;
        else
            h.setter(Lerp(h.start, h.end, p));
        return;
    }
    // Only a top-level tween is finished and dropped here. A nested one that reaches its end stays
    // alive, so that its sequence can move it back or play it again.
    if (Goto(index, h.position)) Finish(index);
}

// Takes an absolute position, so a sequence can also move a child backwards. False means not at
// the end or ended on the way; callers that must tell these apart check the generation.
bool TweenManager::Goto(uint32_t index, double position) {
    TweenHot& h = Hot(index);
    h.position = position;
    double elapsed = position - h.delay;
    if (!(h.flags & kStarted)) {
        if (elapsed < -kEpsilon) return false;
        uint32_t generation = Cold(index).generation;
        Start(index);
        // Starting a sequence may run its onStart, which may kill it.
        if (!Alive(index, generation)) return false;
    }
    return Evaluate(index, Locate(h, std::max(0.0, elapsed)));
}

// With duration 2 and 3 loops, elapsed 5 is loop 2 at local 1. Elapsed 6 is the end: still loop 2,
// but at local 2 rather than at the start of a fourth loop.
TweenManager::LoopPoint TweenManager::Locate(const TweenHot& h, double elapsed) {
    // Without a duration there is nothing to divide by, so even an endless tween is done at once.
    if (h.duration <= 0) return {0, 0, true};
    if (h.loops >= 0 && elapsed >= double(h.duration) * h.loops - kEpsilon)
        return {h.loops - 1, h.duration, true};
    if (elapsed < h.duration - kEpsilon) return {0, elapsed, false};  // saves a division
    auto loop = int64_t(std::floor((elapsed + kEpsilon) / h.duration));
    double local = elapsed - double(loop) * h.duration;
    // A loop boundary within the tolerance is the boundary itself: loops land exactly.
    return {loop, local < kEpsilon ? 0.0 : local, false};
}

bool TweenManager::Evaluate(uint32_t index, const LoopPoint& at) {
    TweenHot& h = Hot(index);
    if (h.kind == TweenKind::Sequence) {
        if (!MoveSequence(index, at)) return false;
    } else {
        Apply(index, h, at);
        // State is enough here: Drop marks the record dead, and it cannot be recycled before a
        // sweep.
        if (Gone(h)) return false;  // its setter killed it
    }
    // The cold part only when there is a callback: the pass stays on the hot records.
    if ((h.flags & kHasOnUpdate) && !quiet_) {
        TweenCold& c = Cold(index);
        if (!Call(c.onUpdate, index, c.generation)) return false;
    }
    return at.done;
}

void TweenManager::Start(uint32_t index) {
    TweenHot& h = Hot(index);
    TweenCold& c = Cold(index);
    // Set before any user code runs, so the start happens once.
    h.flags |= kStarted;
    if (h.kind == TweenKind::Sequence) {
        c.cursor = -1;
        c.cursorLoop = 0;
        if (c.onStart && !quiet_) Call(c.onStart, index, c.generation);
        return;
    }
    Resolve(index);
    // Until now duration held a speed in units per second. Only with both ends known can it become
    // a time: 10 units at speed 5 take 2 seconds.
    if (c.speedBased) {
        float speed = h.duration;
        h.duration = speed > 0 ? Distance(h.start, h.end) / speed : 0;
    }
}

void TweenManager::Resolve(uint32_t index) {
    TweenHot& h = Hot(index);
    TweenCold& c = Cold(index);
    if (c.resolved) return;
    // Without a getter or a field the current value is a default TweenValue.
    c.resolved = true;
    TweenValue current = c.getter ? c.getter() : h.field ? TweenValue::Of(*h.field) : TweenValue{};
    TweenValue given = c.relative ? current + c.given : c.given;
    // A "from" tween runs from the given value to the current one. If it is relative as well, it
    // starts at the current value plus the offset.
    h.start = c.from ? given : current;
    h.end = c.from ? current : given;
    if (c.shortestAngle && !c.relative) {
        // Going from 350 to 10 differs by -340, which wraps to 20, so the end becomes 370 and the
        // lerp takes the short way. For "from" the start is moved instead, so that the tween still
        // ends on the exact current value.
        float turn = WrapDegrees(h.end.v[0] - h.start.v[0]);
        if (c.from)
            h.start.v[0] = h.end.v[0] - turn;
        else
            h.end.v[0] = h.start.v[0] + turn;
    }
}

[[gnu::always_inline]] inline void TweenManager::Apply(uint32_t index, TweenHot& h,
                                                       const LoopPoint& at) {
    float u = h.duration > 0 ? float(at.local) / h.duration : 1.0f;
    // Odd loops run backwards, so a yoyo of two loops ends on its start value.
    if (h.loopType == LoopType::Yoyo && (at.loop & 1)) u = 1 - u;
    float p = EaseValue(h.ease, u);
    if (!h.setter && !h.field) return;
    TweenValue shift;
    // Each loop shifts both ends by the full change: 0 to 10 runs from 20 to 30 in loop 2.
    if (h.loopType == LoopType::Incremental) shift = (h.end - h.start) * float(at.loop);
    if (h.kind == TweenKind::Value)
        Set(h, Lerp(h.start, h.end, p) + shift);
    else
        Set(h, Cold(index).shape.Evaluate(h.start + shift, h.end + shift, p, h.duration));
}

// A sequence walks its timeline loop by loop, so every pass reaches its children and
// callbacks: forwards in insertion order, backwards (a yoyo's way back) in reverse order.
bool TweenManager::MoveSequence(uint32_t index, const LoopPoint& at) {
    TweenHot& h = Hot(index);
    TweenCold& c = Cold(index);
    auto forward = [&](int64_t loop) { return h.loopType != LoopType::Yoyo || !(loop & 1); };
    // A parent sequence can send this one back to an earlier loop; it then starts over from loop 0
    // and the walk below catches up.
    if (at.loop < c.cursorLoop) {
        if (!Rewind(index)) return false;
        c.cursorLoop = 0;
    }
    // Finishes each loop passed since the last call. With duration 2, going from local 1 of loop 0
    // to local 1 of loop 2 moves to 2, rewinds, moves to 2, rewinds, then moves to 1, so a
    // callback at 0.5 runs twice. A yoyo needs no rewind, as each loop begins where the last one
    // stopped.
    while (c.cursorLoop < at.loop) {
        if (!MoveTimeline(index, forward(c.cursorLoop) ? h.duration : 0)) return false;
        ++c.cursorLoop;
        if (h.loopType != LoopType::Yoyo && !Rewind(index)) return false;
    }
    return MoveTimeline(index, forward(at.loop) ? at.local : h.duration - at.local);
}

// Moves the children back to their beginnings with callbacks silenced. The cursor then goes to -1
// instead of 0, so that items at time 0 are crossed again in the new loop.
bool TweenManager::Rewind(uint32_t index) {
    ++quiet_;
    bool alive = MoveTimeline(index, 0);
    --quiet_;
    if (alive) Cold(index).cursor = -1;
    return alive;
}

bool TweenManager::MoveTimeline(uint32_t index, double to) {
    TweenCold& c = Cold(index);
    uint32_t generation = c.generation;
    double from = c.cursor;
    if (to == from) return true;
    bool forward = to > from;
    c.cursor = to;
    size_t n = c.items.size();
    for (size_t k = 0; k < n; ++k) {
        SequenceItem& item = c.items[forward ? k : n - 1 - k];
        // The sequence may end during a visit; its items stay in place until a sweep, but nothing
        // more may be played.
        if (!Visit(index, item, from, to, forward) || !Alive(index, generation)) return false;
    }
    return true;
}

bool TweenManager::Visit(uint32_t sequence, SequenceItem& item, double from, double to,
                         bool forward) {
    uint32_t generation = Cold(sequence).generation;
    if (item.child == kNoTween) {
        // The side the cursor comes from is excluded and the side it reaches included, so a
        // callback sitting exactly where one move stops and the next begins runs once.
        bool crossed =
            forward ? item.time > from && item.time <= to : item.time >= to && item.time < from;
        return !crossed || quiet_ || !item.callback || Call(item.callback, sequence, generation);
    }
    TweenHot& child = Hot(item.child);
    // Sequence time becomes the child's own time, held within its length: a child of 2 s placed at
    // 1 gets 2 when the sequence is at 5.
    double local = std::clamp(to - item.time, 0.0, LengthOf(child));
    // A started child already at that position is left alone, so its completion does not fire
    // again on every frame after its end. One not yet started waits until the sequence reaches it
    // going forwards.
    bool untouched =
        (child.flags & kStarted) ? local == child.position : !forward || to < item.time;
    if (untouched || (child.alive && !*child.alive)) return true;
    bool done = Goto(item.child, local);
    if (!Alive(sequence, generation)) return false;
    const auto& onComplete = Cold(item.child).onComplete;
    // Completion belongs to forward play only. The liveness check is on the sequence, as the child
    // ends with it.
    if (done && forward && onComplete && !quiet_) return Call(onComplete, sequence, generation);
    return true;
}

// ---- Endings ----

void TweenManager::CompleteNow(uint32_t index) {
    TweenHot& h = Hot(index);
    // Callbacks run during this completion may ask for it again; without the flag that would
    // recurse.
    if (h.flags & kCompleting) return;
    if (h.alive && !*h.alive) {
        Drop(index);
        return;
    }
    h.flags |= kCompleting;
    uint32_t generation = Cold(index).generation;
    // Completing skips any delay left. The start must come before the end point is worked out,
    // because it may turn a speed into a duration.
    if (!(h.flags & kStarted)) {
        Start(index);
        if (!Alive(index, generation)) return;
    }
    LoopPoint end{std::max(h.loops, 1) - 1, h.duration, true};
    if (h.loops < 0 && h.duration > 0) {
        // Forever: the end of the loop it is in.
        end.loop = Locate(h, std::max(0.0, h.position - h.delay)).loop;
    }
    if (Evaluate(index, end)) Finish(index);
}

// The callback runs while the tween is still alive. If it kills the tween, Call returns false and
// there is nothing left to drop.
void TweenManager::Finish(uint32_t index) {
    TweenCold& c = Cold(index);
    if (c.onComplete && !Call(c.onComplete, index, c.generation)) return;
    Drop(index);
}

void TweenManager::Drop(uint32_t index) {
    TweenHot& h = Hot(index);
    // A second drop would list the record in doomed_ twice, and later in free_ twice, handing one
    // record to two tweens.
    if (Gone(h)) return;
    TweenCold& c = Cold(index);
    h.state = TweenState::Dead;
    // On overflow the count skips 0, which is kept for ids that match nothing.
    if (++c.generation == 0) c.generation = 1;
    doomed_.push_back(index);
    dirty_ = true;
    // Children end with their sequence, nested sequences included through the recursion.
    for (const SequenceItem& item : c.items)
        if (item.child != kNoTween) Drop(item.child);
}

void TweenManager::Sweep() {
    // During a pass or a callback, erasing would shift the batches under the loop and reset
    // records still in use. dirty_ stays set, so a later sweep does the work.
    if (!dirty_ || busy_) return;
    dirty_ = false;
    for (auto* batch : {&direct_, &active_})
        std::erase_if(*batch, [](const TweenHot* h) { return Gone(*h) || (h->flags & kNested); });
    // By index: a destroyed capture may kill more tweens.
    for (size_t k = 0; k < doomed_.size(); ++k) {
        uint32_t index = doomed_[k];
        // The generation survives the reset, which keeps old ids from matching the next tween in
        // this record.
        Cold(index).Reset();
        Hot(index).Reset();
        free_.push_back(index);
    }
    doomed_.clear();
}

// Called from a callback, this marks everything dead at once but leaves the recycling to a later
// sweep.
void TweenManager::Clear() {
    // From the top, so that new tweens take the records from the bottom up.
    for (uint32_t index = size_; index-- > 0;) Drop(index);
    Sweep();
}

// An exception is logged and goes no further, so the rest of the pass still runs and the tween
// plays on. Callers pass the generation they read before the call, and for a child's callback that
// of the sequence.
bool TweenManager::Call(const std::function<void()>& callback, uint32_t index,
                        uint32_t generation) {
    ++busy_;  // no record is recycled under a running callback
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("Tween: a callback threw: {0}", e.what());
    } catch (...) {
        Log::Error("Tween: a callback threw");
    }
    --busy_;
    return Alive(index, generation);
}

}  // namespace engine
