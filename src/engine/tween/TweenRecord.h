#pragma once
// Internal: the pooled record of one tween or sequence, split in the part the per-frame pass
// reads (TweenHot, kept small) and the rest (TweenCold). Game code uses Tween, Sequence and
// Tweens instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Ease.h"
#include "InlineFunction.h"
#include "TweenOptions.h"
#include "TweenShape.h"
#include "TweenValue.h"

namespace engine {

// Names a record in the pool; the generation changes when the tween ends, so an old id stops
// matching.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never matches
    constexpr bool operator==(const TweenId&) const = default;
};

constexpr uint32_t kNoTween = ~0u;

enum class TweenKind : uint8_t { Value, Shape, Sequence };
enum class TweenState : uint8_t { Free, Playing, Paused, Dead };

namespace tween_flag {
constexpr uint8_t kStarted = 1;      // delay over, start value read
constexpr uint8_t kUnscaled = 2;     // runs on unscaled time
constexpr uint8_t kNested = 4;       // owned by a sequence
constexpr uint8_t kHasOnUpdate = 8;  // saves the pass a look at the cold part
constexpr uint8_t kCompleting = 16;  // a callback asking to complete again is ignored
}  // namespace tween_flag

struct alignas(64) TweenHot {
    double position = 0;  // seconds since the tween began, its delay included
    float delay = 0;
    float duration = 0;           // one loop; a sequence's whole timeline
    const bool* alive = nullptr;  // the target's alive flag; null without a target
    TweenValue start, end;
    int32_t loops = 1;  // -1 forever
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Value;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    uint8_t flags = 0;
    uint32_t index = 0;      // its place in the pool, for good
    float* field = nullptr;  // a direct float tween's target value; such a tween has no setter
    InlineFunction<void(const TweenValue&)> setter;

    void Reset() {
        position = 0;
        delay = duration = 0;
        alive = nullptr;
        start = end = {};
        loops = 1;
        state = TweenState::Free;
        kind = TweenKind::Value;
        ease = kDefaultEase;
        loopType = LoopType::Restart;
        flags = 0;
        field = nullptr;
        setter.Reset();
    }
};

static_assert(sizeof(TweenHot) == 128, "the per-frame pass reads two cache lines a tween");

// A tween or callback on a sequence's timeline.
struct SequenceItem {
    float time = 0;
    uint32_t child = kNoTween;  // kNoTween: a callback
    std::function<void()> callback;
};

// The first cache line holds what creating a plain tween writes.
struct alignas(64) TweenCold {
    uint32_t generation = 1;
    uint32_t parent = kNoTween;  // the sequence that owns it
    bool resolved = false;       // start and end are known
    bool relative = false;
    bool from = false;
    bool speedBased = false;
    bool shortestAngle = false;
    TweenValue given;  // the end value given (an offset when relative; the start when "from")
    InlineFunction<TweenValue(), 16> getter;
    std::shared_ptr<bool> aliveOwner;  // keeps TweenHot::alive valid
    std::function<void()> onUpdate, onComplete, onStart;
    TweenShape shape;
    // Sequences: the timeline, and where it was last evaluated.
    std::vector<SequenceItem> items;
    double cursor = -1;  // -1: before the first item, so items at 0 are crossed
    int64_t cursorLoop = 0;
    float lastStart = 0;  // where Join puts the next tween

    // Back to a blank record; the timeline keeps its capacity for the next sequence.
    void Reset() {
        parent = kNoTween;
        aliveOwner.reset();
        getter.Reset();
        given = {};
        resolved = relative = from = speedBased = shortestAngle = false;
        onUpdate = nullptr;
        onComplete = nullptr;
        onStart = nullptr;
        shape.Reset();
        items.clear();
        cursor = -1;
        cursorLoop = 0;
        lastStart = 0;
    }
};

}  // namespace engine
