#pragma once
// The voices the sounds are made of. Each returns its own samples, from silence to silence.
#include <cstdint>
#include <initializer_list>

#include "Envelope.h"
#include "Sound.h"

namespace soundgen {

// A simple tone whose pitch can sweep and wobble: bubbles, pops, squeaks, thumps, bass.
struct ToneShape {
    double fromHz = 440;
    double toHz = 440;
    double glide = 0;         // seconds of exponential sweep from fromHz to toHz
    double vibratoHz = 0;     // how fast the pitch wobbles,
    double vibratoDepth = 0;  // and how far, as a ratio of the pitch
    double hardness = 0;      // 0 a sine; more, a rounded square (see SoftSquare)
    double octave = 0;        // level of the octave above
};
Buffer Tone(const ToneShape& shape, double gate, const Envelope& envelope, int rate);

// One partial of a struck bar: frequency ratio, level, and decay time as a share of the note.
struct Partial {
    double ratio, gain, decay;
};
// Decaying sine partials, the ones above the soft top left out.
Buffer Partials(double hz, double seconds, int rate, std::initializer_list<Partial> partials,
                double attack);

Buffer Marimba(double hz, double seconds, int rate);
// A glockenspiel-like bell; short and high it is a twinkle.
Buffer Bell(double hz, double seconds, int rate);
// Bell over marimba: the game's chime, bright but round.
Buffer Chime(double hz, double seconds, int rate);
// A plucked string (Karplus-Strong) with a soft, low-passed excitation.
Buffer Pluck(double hz, double seconds, int rate, uint64_t seed);
// A warm pad note: a few soft harmonics on three slightly detuned oscillators.
Buffer Pad(double hz, double gate, int rate, double detuneCents, uint64_t seed);
Buffer Bass(double hz, double gate, int rate);
Buffer Kick(int rate);
Buffer Shaker(int rate, uint64_t seed);

}  // namespace soundgen
