#pragma once
// Placing voices in a clip, and running effects over a clip so that a loop stays seamless.
#include <functional>

#include "Sound.h"

namespace soundgen {

// Adds `voice` times `gain` into `out` from frame `start`. With `wrap`, whatever passes the
// end comes back in at the start: a loop's last notes ring on into its beginning.
void Mix(Buffer& out, const Buffer& voice, long start, float gain = 1, bool wrap = false);

// Runs `process` over the sound's channels (it may turn one channel into two). A loop is
// processed repeated several times and only the last period kept, so every filter and the
// reverb start the loop in the state they end it in. Time-varying effects stay periodic when
// they turn a whole number of times per loop.
void ProcessLoopable(Sound& sound, const std::function<void(std::vector<Buffer>&)>& process);

// Raised-cosine fades at both ends of a one-shot, so it starts and stops at silence.
void FadeEnds(Sound& sound, double fadeIn, double fadeOut);

}  // namespace soundgen
