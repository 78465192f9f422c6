#pragma once
// The choices a tween or a shape takes.
#include <cstdint>

namespace engine {

// How a loop begins after the first: from the start again, backwards, or from where the last
// one ended (each loop adds the change once more).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// An absolute rotation takes the shorter way round, or turns by the full difference (so 0 to
// 720 spins twice). A relative rotation always turns by its full offset.
enum class RotateMode : uint8_t { Shortest, Beyond360 };

// A spiral that widens for the whole tween, or widens for the first half and closes back onto
// its start for the second.
enum class SpiralMode : uint8_t { Expand, ExpandThenContract };

// Full: each swing heads off in a direction turned up to `randomness` degrees from the
// reverse of the previous one. Harmonic: each swing goes to the opposite side; randomness only
// shortens its reach a little.
enum class ShakeRandomness : uint8_t { Full, Harmonic };

}  // namespace engine
