/*
 * Synthesizes each voice into a fresh buffer, sample by sample, keeping nothing between calls.
 * Tones run a phase whose pitch can move, struck bars add up decaying sines, the pad adds steady
 * harmonics, and the pluck and shaker start from seeded noise that is filtered or sent round a
 * tuned delay loop. An envelope shapes the samples in each case. Voices given a gate take their
 * length from the envelope, while those given a duration in seconds fit everything inside it.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "BandPass.h"
#include "Noise.h"
#include "OnePole.h"
#include "Oscillators.h"

namespace soundgen {
namespace {

// Nothing sounds above this: the high end stays soft on small speakers and young ears.
double SoftTop(int rate) {
    return std::min(7000.0, 0.45 * rate);
}

}  // namespace

Buffer Tone(const ToneShape& shape, double gate, const Envelope& envelope, int rate) {
    Buffer out(Frames(envelope.Length(gate), rate));
    Phase phase, wobble;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / rate;
        double sweep = shape.glide > 0 ? std::min(1.0, t / shape.glide) : 1;
        // Interpolates by ratio, so equal times cover equal musical intervals: Kick, going from
        // 110 to 48 Hz, passes about 72.7 Hz halfway, not 79. Both ends must be above zero.
        double hz = shape.fromHz * std::pow(shape.toHz / shape.fromHz, sweep);
        hz *= 1 + shape.vibratoDepth * Sine(wobble.Next(shape.vibratoHz, rate));
        double p = phase.Next(hz, rate);
        // Doubling the same phase keeps the octave locked to the fundamental through sweeps and
        // vibrato.
        double s = SoftSquare(p, shape.hardness) + shape.octave * Sine(2 * p);
        out[i] = float(s * envelope.Level(t, gate));
    }
    return out;
}

Buffer Partials(double hz, double seconds, int rate, std::initializer_list<Partial> partials,
                double attack) {
    const Envelope shape = Envelope::Hold(attack, 0.25 * seconds);
    const double gate = 0.75 * seconds;
    Buffer out(Frames(seconds, rate));
    for (const Partial& partial : partials) {
        double f = hz * partial.ratio;
        // At 44100 Hz the soft top is 7000 Hz, so a Marimba at 880 Hz keeps its partial at 3458 Hz
        // and loses the one at 8536 Hz.
        if (f > SoftTop(rate)) continue;
        double tau = partial.decay * seconds;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = double(i) / rate;
            out[i] += float(partial.gain * std::exp(-t / tau) * std::sin(kTau * f * t));
        }
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] *= float(shape.Level(double(i) / rate, gate));
    return out;
}

Buffer Marimba(double hz, double seconds, int rate) {
    return Partials(hz, seconds, rate, {{1, 1, 0.3}, {3.93, 0.22, 0.08}, {9.7, 0.05, 0.03}}, 0.003);
}

Buffer Bell(double hz, double seconds, int rate) {
    return Partials(hz, seconds, rate,
                    {{1, 1, 0.35}, {2.76, 0.4, 0.15}, {5.4, 0.15, 0.07}, {8.93, 0.06, 0.04}},
                    0.0015);
}

Buffer Chime(double hz, double seconds, int rate) {
    Buffer out = Marimba(hz, seconds, rate);
    Buffer bell = Bell(hz, seconds, rate);
    // Both buffers come from Partials with the same duration and rate, so they are equally long
    // and one index serves both.
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.55f * out[i] + 0.5f * bell[i];
    return out;
}

Buffer Pluck(double hz, double seconds, int rate, uint64_t seed) {
    // The loop delays by its line, half a sample in the average and the all-pass's fraction.
    const double delay = rate / hz - 0.5;
    const int line = int(delay - 0.1);
    const double fraction = delay - line;
    const float allPass = float((1 - fraction) / (1 + fraction));
    // The loop is passed about seconds * hz times, so each pass takes an equal share of the decay:
    // 0.9 s at 440 Hz is 396 passes at 0.983 each.
    const float loss = float(std::pow(10.0, -3.0 / (seconds * hz)));  // -60 dB over `seconds`

    Buffer ring = Noise(seed).Block(line);
    OnePole::Apply(ring, OnePole::Mode::LowPass, std::min(4 * hz, 3000.0), rate);
    // No offset, and a peak of 1 whatever the filter left, so every pluck starts as strong.
    float mean = 0, peak = 1e-6f;
    for (float s : ring) mean += s / line;
    for (float& s : ring) peak = std::max(peak, std::abs(s -= mean));
    for (float& s : ring) s /= peak;

    const Envelope shape = Envelope::Hold(0.003, 0.2 * seconds);
    Buffer out(Frames(seconds, rate));
    float last = 0, apIn = 0, apOut = 0;
    for (size_t i = 0, at = 0; i < out.size(); ++i) {
        float now = ring[at];
        // Averaging two neighbours damps high frequencies more on every pass, so the string starts
        // bright and mellows.
        float averaged = loss * 0.5f * (now + last);
        last = now;
        apOut = allPass * averaged + apIn - allPass * apOut;
        apIn = averaged;
        ring[at] = apOut;
        if (++at == ring.size()) at = 0;
        out[i] = now * float(shape.Level(double(i) / rate, 0.8 * seconds));
    }
    return out;
}

Buffer Pad(double hz, double gate, int rate, double detuneCents, uint64_t seed) {
    const Envelope shape(0.35, 1.5, 0.8, 0.6);
    Buffer out(Frames(shape.Length(gate), rate));
    Noise startPhases(seed);
    for (double cents : {-detuneCents, 0.0, detuneCents}) {
        double f = hz * std::pow(2.0, cents / 1200);
        for (int n = 1; n <= 5 && n * f < SoftTop(rate); ++n) {
            // Higher harmonics are softer (the second has 0.31 of the first), and the division by
            // 3 shares the level among the three oscillators.
            double level = std::pow(n, -1.7) / 3;
            // Random starts keep the oscillators from lining up at the first sample. Each sounding
            // harmonic takes one draw, so changing the order of the loops changes the sound for a
            // given seed.
            double start = startPhases.Uniform();
            double step = n * f / rate;
            for (size_t i = 0; i < out.size(); ++i)
                out[i] += float(level * Sine(start + step * double(i)));
        }
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] *= float(shape.Level(double(i) / rate, gate));
    return out;
}

Buffer Bass(double hz, double gate, int rate) {
    // A little squareness and the octave make the bass heard on a phone's small speaker.
    return Tone({.fromHz = hz, .toHz = hz, .hardness = 0.8, .octave = 0.3}, gate,
                Envelope(0.006, 0.35, 0.45, 0.1), rate);
}

Buffer Kick(int rate) {
    return Tone({.fromHz = 110, .toHz = 48, .glide = 0.09}, 0.05, Envelope(0.002, 0.09, 0, 0.1),
                rate);
}

Buffer Shaker(int rate, uint64_t seed) {
    const Envelope shape(0.004, 0.025, 0, 0.04);
    Buffer out = Noise(seed).Block(Frames(shape.Length(0.03), rate));
    BandPass body(5000, 0.9, rate);
    OnePole soft(OnePole::Mode::LowPass, 7000, rate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = soft.Process(body.Process(out[i])) * float(shape.Level(double(i) / rate, 0.03));
    return out;
}

}  // namespace soundgen
