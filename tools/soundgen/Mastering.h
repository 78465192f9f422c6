#pragma once
// The last steps every clip goes through: rumble and DC out, silent ends, its loudness target
// within a peak ceiling, and a soft limiter for what still pokes out.
#include "Sound.h"

namespace soundgen {

// Sample peaks stay below this before encoding; the encoder may add a few tenths of a dB.
constexpr double kCeilingDb = -1.5;

void Master(Sound& sound);
void Scale(Sound& sound, double db);
double PeakDb(const Sound& sound);

}  // namespace soundgen
