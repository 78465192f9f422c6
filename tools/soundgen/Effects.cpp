#include "Effects.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "BandPass.h"
#include "Instruments.h"
#include "Mix.h"
#include "Noise.h"
#include "OnePole.h"
#include "Oscillators.h"
#include "Reverb.h"
#include "Sequencer.h"

namespace soundgen {
namespace {

constexpr int kRate = 22050;
using Mode = OnePole::Mode;

Sound OneShot(const char* name, double seconds, double loudness) {
    Sound sound = MonoSound(name, seconds, kRate);
    sound.loudness = loudness;
    return sound;
}

Sound Loop(const char* name, double loudness) {
    Sound sound = OneShot(name, 1.0, loudness);
    sound.loop = true;
    return sound;
}

void Add(Sound& sound, const Buffer& voice, double at, float gain) {
    Mix(sound.channels[0], voice, Frames(at, sound.rate), gain, sound.loop);
}

void AddReverb(Sound& sound, double wet, double size) {
    ProcessLoopable(sound,
                    [&](std::vector<Buffer>& ch) { Reverb::Add(ch, sound.rate, wet, size); });
}

// Runs `step(sample, seconds)` over the clip's one channel, loop-safe.
void Shape(Sound& sound, const std::function<float(float, double)>& step) {
    ProcessLoopable(sound, [&](std::vector<Buffer>& channels) {
        for (size_t i = 0; i < channels[0].size(); ++i)
            channels[0][i] = step(channels[0][i], double(i) / sound.rate);
    });
}

void Soften(Sound& sound, double lowPassHz, double highPassHz = 0) {
    ProcessLoopable(sound, [&](std::vector<Buffer>& channels) {
        OnePole::Apply(channels[0], Mode::LowPass, lowPassHz, sound.rate);
        if (highPassHz > 0) OnePole::Apply(channels[0], Mode::HighPass, highPassHz, sound.rate);
    });
}

// The same length and kind of clip as `sound`, filled with noise: a layer to shape apart.
Sound NoiseLayer(const Sound& sound, uint64_t seed) {
    Sound layer = sound;
    layer.channels = {Noise(seed).Block(sound.frames())};
    return layer;
}

// A short burst of filtered noise, for taps, cup rims and pops.
Buffer NoiseBurst(uint64_t seed, double hz, double q, const Envelope& envelope, double gate) {
    Buffer out = Noise(seed).Block(Frames(envelope.Length(gate), kRate));
    BandPass body(hz, q, kRate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = body.Process(out[i]) * float(envelope.Level(double(i) / kRate, gate));
    return out;
}

// A 0 to 1 wave that turns `perSecond` times a second; whole numbers keep a loop seamless.
double Swell(double t, double perSecond) {
    return 0.5 - 0.5 * std::cos(kTau * perSecond * t);
}

// One gliding tone alone in its clip: the interface's blips.
Sound Blip(const char* name, double seconds, double loudness, const ToneShape& shape, double gate,
           const Envelope& envelope) {
    Sound s = OneShot(name, seconds, loudness);
    Add(s, Tone(shape, gate, envelope, kRate), 0, 1);
    return s;
}

Sound Click() {
    // A bubble: a sine whose pitch rises as it fades.
    return Blip("click", 0.08, -21, {.fromHz = 520, .toHz = 1150, .glide = 0.035, .octave = 0.15},
                0.03, Envelope(0.0015, 0.022, 0, 0.04));
}

Sound Acierto() {
    Sound s = OneShot("acierto", 0.55, -16);
    const double notes[] = {784, 1047, 1319};  // G5 C6 E6
    for (int i = 0; i < 3; ++i)
        Add(s, Chime(notes[i], 0.3 + 0.05 * i, kRate), 0.1 * i, 0.7f + 0.15f * i);
    AddReverb(s, 0.12, 0.3);
    return s;
}

Sound SplashJingle() {
    Sound s = OneShot("splash_jingle", 2.0, -16);
    const double run[] = {523, 659, 784, 1047};  // C5 E5 G5 C6
    const double at[] = {0, 0.12, 0.24, 0.4};
    for (int i = 0; i < 4; ++i) Add(s, Chime(run[i], 0.5, kRate), at[i], 0.8f);
    for (double hz : {784.0, 1047.0, 1319.0}) Add(s, Bell(hz, 1.35, kRate), 0.62, 0.4f);
    for (int midi : {60, 64, 67}) Add(s, Pad(MidiHz(midi), 0.6, kRate, 6, midi), 0.5, 0.18f);
    Add(s, Bell(2093, 0.15, kRate), 0.7, 0.12f);
    Add(s, Bell(2637, 0.15, kRate), 0.85, 0.1f);
    AddReverb(s, 0.2, 0.5);
    FadeEnds(s, 0, 0.25);
    return s;
}

Sound CandyPick() {
    Sound s = OneShot("candy_pick", 0.15, -19);
    // A rising pop with a little string in it.
    Add(s, Pluck(880, 0.15, kRate, 11), 0, 0.4f);
    Add(s,
        Tone({.fromHz = 600, .toHz = 950, .glide = 0.03}, 0.04, Envelope(0.002, 0.05, 0, 0.06),
             kRate),
        0, 0.8f);
    return s;
}

Sound CandyDrop() {
    // A ping and two smaller bounces, each with a tap on the cup's rim.
    Sound s = OneShot("candy_drop", 0.3, -16);
    const Envelope tap(0.0005, 0.008, 0, 0.02);
    Add(s, Bell(1480, 0.22, kRate), 0, 1);
    Add(s, NoiseBurst(12, 2300, 6, tap, 0.005), 0, 0.3f);
    Add(s, Bell(1570, 0.14, kRate), 0.085, 0.4f);
    Add(s, NoiseBurst(13, 2300, 6, tap, 0.005), 0.085, 0.12f);
    Add(s, Bell(1530, 0.1, kRate), 0.15, 0.18f);
    return s;
}

Sound PliersPull() {
    // A rubbery squeak while the tooth holds, then the pop as it lets go.
    Sound s = OneShot("pliers_pull", 0.4, -16);
    Buffer squeak = Tone({.fromHz = 650,
                          .toHz = 1050,
                          .glide = 0.14,
                          .vibratoHz = 26,
                          .vibratoDepth = 0.025,
                          .hardness = 1.0},
                         0.12, Envelope(0.015, 0.2, 0.7, 0.03), kRate);
    OnePole::Apply(squeak, Mode::LowPass, 3500, kRate);
    Add(s, squeak, 0, 0.45f);
    Add(s,
        Tone({.fromHz = 900, .toHz = 220, .glide = 0.045}, 0.03, Envelope(0.001, 0.04, 0, 0.06),
             kRate),
        0.15, 1);
    Add(s, NoiseBurst(14, 1100, 1.5, Envelope(0.0005, 0.01, 0, 0.02), 0.005), 0.15, 0.4f);
    AddReverb(s, 0.1, 0.3);
    return s;
}

Sound NewTooth() {
    Sound s = OneShot("new_tooth", 0.5, -16);
    Add(s, Bell(880, 0.5, kRate), 0, 0.6f);
    Add(s, Bell(1319, 0.5, kRate), 0, 0.5f);
    const double twinkles[] = {2637, 3520, 2217, 2637};  // E7 A7 C#7 E7
    for (int i = 0; i < 4; ++i)
        Add(s, Bell(twinkles[i], 0.12, kRate), 0.06 + 0.08 * i, 0.22f - 0.03f * i);
    AddReverb(s, 0.15, 0.4);
    return s;
}

// A faint airy bed under a loop's strokes, so the quiet between them is never dead silence.
void AddBed(Sound& s, uint64_t seed, double hz, float gain) {
    const Buffer bed = Noise(seed).Block(s.frames());
    BandPass band(hz, 0.8, kRate);
    for (int i = 0; i < s.frames(); ++i) s.channels[0][i] += gain * band.Process(bed[i]);
}

// Quick ticks of filtered noise, `count` of them spread over `seconds` from `at`, each of a
// random strength up to `gain`: the grain of bristles or of a scaler on enamel.
void AddGrains(Sound& s, uint64_t seed, double at, double seconds, int count, double hz,
               float gain) {
    Noise random(seed);
    const Envelope tick(0.0005, 0.002, 0, 0.004);
    for (int k = 0; k < count; ++k) {
        double when = at + (k + 0.6 * random.Uniform()) * seconds / count;
        Add(s, NoiseBurst(seed * 100 + k, hz * (0.8 + 0.4 * random.Uniform()), 3, tick, 0.001),
            when, gain * float(0.4 + 0.6 * random.Uniform()));
    }
}

Sound Brush() {
    // Four short strokes a second, each a bristly swish that dies away, with quiet between
    // them: the texture of a brush rather than a steady hiss.
    Sound s = Loop("brush", -18);
    const Envelope swish(0.012, 0.08, 0, 0.05);
    for (int k = 0; k < 4; ++k) {
        double at = k / 4.0 + 0.01;
        Add(s, NoiseBurst(21 + k, k % 2 ? 2600 : 2100, 1.6, swish, 0.03), at, 0.5f);
        AddGrains(s, 30 + k, at, 0.11, 12, 4200, 0.35f);
    }
    AddBed(s, 29, 2000, 0.03f);
    Soften(s, 6500, 500);
    return s;
}

Sound Scrape() {
    // Two strokes a second of gritty ticks, each stroke short, scratchy and then still.
    Sound s = Loop("scrape", -18);
    const Envelope rasp(0.005, 0.06, 0, 0.04);
    for (int k = 0; k < 2; ++k) {
        double at = k / 2.0 + 0.02;
        Add(s, NoiseBurst(61 + k, 1800, 4, rasp, 0.05), at, 0.25f);
        AddGrains(s, 70 + k, at, 0.16, 22, 2600, 0.6f);
    }
    AddBed(s, 69, 1800, 0.03f);
    Soften(s, 5000, 400);
    return s;
}

// The drill's buzzy hum following `hz(t)`: a rounded square through a nasal "bzz" formant
// around 1 kHz, where a phone's small speaker carries it, with its lowest harmonic thinned
// and its top rounded off; an octave shimmer a hertz apart that slowly beats, a wobble five
// times a second and a little motor hiss. The running loop and its start share it.
void DrillHum(Sound& s, const std::function<double(double)>& hz) {
    const Buffer hiss = Noise(41).Block(s.frames());
    Phase body, shimmer;
    for (int i = 0; i < s.frames(); ++i) {
        double t = double(i) / kRate;
        double f = hz(t) * (1 + 0.012 * Sine(5 * t));
        double tremolo = 1 - 0.12 * Swell(t, 10);
        double hum = 0.8 * SoftSquare(body.Next(f, kRate), 4) +
                     0.18 * Sine(shimmer.Next(2 * f + 1, kRate)) + 0.12 * hiss[i];
        s.channels[0][i] += float(hum * tremolo);
    }
    ProcessLoopable(s, [](std::vector<Buffer>& channels) {
        OnePole round(Mode::LowPass, 2500, kRate), thin(Mode::HighPass, 300, kRate);
        BandPass nasal(1000, 1.5, kRate);
        for (float& x : channels[0]) {
            float y = round.Process(x);
            x = 0.12f * thin.Process(y) + nasal.Process(y);
        }
    });
}

Sound Drill() {
    Sound s = Loop("drill", -18);
    DrillHum(s, [](double) { return 220.0; });  // whole cycles a second: seamless
    return s;
}

Sound DrillPickup() {
    // The motor spinning up from a low hum to the running pitch.
    Sound s = OneShot("drill_pickup", 0.3, -17);
    DrillHum(s, [](double t) {
        double x = std::min(1.0, t / 0.24);
        return 70 * std::pow(220.0 / 70, x * x * (3 - 2 * x));
    });
    const Envelope swell = Envelope::Hold(0.08, 0.06);
    Shape(s, [&](float x, double t) { return x * float(swell.Level(t, 0.24)); });
    return s;
}

Sound Suction() {
    // A low slurp that gurgles three times a second over a faint airy hiss, and bubbles
    // popping: wet and lumpy rather than a wash of noise.
    Sound s = Loop("suction", -18);
    Sound slurp = NoiseLayer(s, 52);
    BandPass gurgle(380, 4, kRate);
    Shape(slurp, [&](float x, double t) {
        return gurgle.Process(x) * float(3 * std::pow(Swell(t, 3), 3));
    });
    s.channels[0] = Noise(51).Block(s.frames());
    BandPass hiss(1500, 1.2, kRate);
    Shape(s, [&](float x, double t) { return hiss.Process(x) * float(0.08 + 0.06 * Swell(t, 3)); });
    Add(s, slurp.channels[0], 0, 1);
    Soften(s, 3500);
    const double at[] = {0.08, 0.21, 0.41, 0.52, 0.74, 0.86};
    const float gain[] = {0.4f, 0.3f, 0.35f, 0.25f, 0.4f, 0.3f};
    for (int b = 0; b < 6; ++b)
        Add(s,
            Tone({.fromHz = 280 + 40.0 * b, .toHz = 700, .glide = 0.04}, 0.02,
                 Envelope(0.003, 0.03, 0, 0.04), kRate),
            at[b], gain[b]);
    return s;
}

Sound Filling() {
    // Paste pressed out: noise whose band falls as it squishes, over a wobbly low squelch.
    Sound s = OneShot("filling", 0.4, -16);
    const Envelope press(0.03, 0.1, 0.35, 0.12);
    s.channels[0] = Noise(61).Block(s.frames());
    BandPass paste(1300, 3, kRate);
    Shape(s, [&](float x, double t) {
        paste.Set(1300 * std::pow(350.0 / 1300, std::min(1.0, t / 0.3)), 3);
        return paste.Process(x) * float(press.Level(t, 0.22));
    });
    Soften(s, 3000);
    Add(s,
        Tone({.fromHz = 440, .toHz = 280, .glide = 0.25, .vibratoHz = 16, .vibratoDepth = 0.05},
             0.2, Envelope(0.02, 0.12, 0.35, 0.1), kRate),
        0, 0.3f);
    return s;
}

Sound BalloonPop() {
    // A dull burst and a thump: no crack.
    Sound s = OneShot("balloon_pop", 0.2, -19);
    const Envelope burst(0.0008, 0.03, 0, 0.1);
    s.channels[0] = Noise(71).Block(s.frames());
    Shape(s, [&](float x, double t) { return x * float(burst.Level(t, 0.02)); });
    Soften(s, 2200);
    Soften(s, 2200);
    Add(s,
        Tone({.fromHz = 320, .toHz = 120, .glide = 0.06}, 0.02, Envelope(0.001, 0.05, 0, 0.08),
             kRate),
        0, 0.45f);
    Add(s, NoiseBurst(72, 900, 1, Envelope(0.002, 0.06, 0, 0.05), 0.02), 0, 0.25f);
    AddReverb(s, 0.08, 0.3);
    return s;
}

Sound Celebration() {
    // Up the chord, a little turn, and the top note held with sparkles over it.
    Sound s = OneShot("celebration", 3.0, -16);
    const Sequencer sequencer(150, kRate, false);
    auto hz = [](const Note& n) { return MidiHz(n.midi); };
    sequencer.Play(
        s.channels[0], ParseMelody("C5:.5 E5:.5 G5:.5 C6:1.5 A5:.5 B5:.5 C6:3"),
        [&](const Note& n, double t) { return Chime(hz(n), std::min(t + 0.4, 1.6), kRate); });
    std::vector<Note> pad;
    for (auto [beat, beats, chord] :
         {std::tuple{0.0, 3.0, "C"}, {3.0, 0.5, "F"}, {3.5, 0.5, "G"}, {4.0, 3.0, "C"}})
        for (int midi : Voicing(ParseChord(chord), 60)) pad.push_back({beat, beats, midi, 0.25f});
    sequencer.Play(s.channels[0], pad,
                   [&](const Note& n, double t) { return Pad(hz(n), t, kRate, 6, n.midi); });
    std::vector<Note> bass = ParseMelody("C3:3 F3:.5 G3:.5 C3:3");
    for (Note& n : bass) n.gain = 0.5f;
    sequencer.Play(s.channels[0], bass,
                   [&](const Note& n, double t) { return Bass(hz(n), t - 0.1, kRate); });
    std::vector<Note> sparkles{{1.5, 0.25, 100, 0.12f}};  // E7, then E7 and G7 in turn
    for (int i = 0; i < 5; ++i) sparkles.push_back({4 + 0.25 * i, 0.25, i % 2 ? 103 : 100, 0.12f});
    sequencer.Play(s.channels[0], sparkles,
                   [&](const Note& n, double) { return Bell(hz(n), 0.15, kRate); });
    AddReverb(s, 0.18, 0.5);
    FadeEnds(s, 0, 0.4);
    return s;
}

Sound Whoosh() {
    // A band of noise sliding up and back down, swelling and fading with it.
    Sound s = OneShot("whoosh", 0.3, -19);
    s.channels[0] = Noise(81).Block(s.frames());
    BandPass air(450, 1.6, kRate);
    Shape(s, [&](float x, double t) {
        double arc = std::sin(std::numbers::pi * t / 0.3);
        air.Set(450 + 1300 * arc * arc, 1.6);
        return air.Process(x) * float(std::pow(arc, 1.6));
    });
    Soften(s, 4000);
    return s;
}

Sound Sparkle() {
    Sound s = OneShot("sparkle", 0.2, -25);
    const double notes[] = {1976, 2637, 3322};  // B6 E7 G#7
    for (int i = 0; i < 3; ++i) Add(s, Bell(notes[i], 0.11, kRate), 0.045 * i, 0.8f - 0.17f * i);
    return s;
}

Sound ToolPick() {
    // A tool lifted from the tray: a soft upward blip.
    return Blip("tool_pick", 0.12, -23, {.fromHz = 420, .toHz = 760, .glide = 0.06, .octave = 0.1},
                0.05, Envelope(0.003, 0.05, 0, 0.05));
}

Sound ToolBack() {
    // A tool going back to the tray: the same blip falling, softer and rounder.
    Sound s =
        Blip("tool_back", 0.2, -25, {.fromHz = 700, .toHz = 330, .glide = 0.12, .octave = 0.1},
             0.08, Envelope(0.004, 0.09, 0, 0.08));
    Soften(s, 2500);
    return s;
}

Sound StageCheer() {
    // A stage done: a quick rising run that rings out, brighter than a tooth's chime.
    Sound s = OneShot("stage_cheer", 0.9, -16);
    const double run[] = {659, 784, 1047, 1319, 1568};  // E5 G5 C6 E6 G6
    for (int i = 0; i < 5; ++i) Add(s, Chime(run[i], 0.35 + 0.05 * i, kRate), 0.07 * i, 0.75f);
    Add(s, Bell(2093, 0.3, kRate), 0.36, 0.25f);
    AddReverb(s, 0.16, 0.4);
    FadeEnds(s, 0, 0.2);
    return s;
}

Sound TapTooth() {
    // A finger on a tooth: a tiny hollow knock, like a fingernail on enamel.
    Sound s = OneShot("tap_tooth", 0.14, -22);
    Add(s, Marimba(1175, 0.12, kRate), 0, 0.8f);
    Add(s, NoiseBurst(91, 3200, 5, Envelope(0.0005, 0.006, 0, 0.01), 0.003), 0, 0.25f);
    return s;
}

Sound TapFace() {
    // A finger on the patient's face: a springy boing that wobbles up, a tickle.
    return Blip("tap_face", 0.3, -20,
                {.fromHz = 300, .toHz = 620, .glide = 0.12, .vibratoHz = 14, .vibratoDepth = 0.04},
                0.14, Envelope(0.004, 0.12, 0.3, 0.12));
}

Sound NotYet() {
    // A tool whose turn has not come: two soft falling notes, a gentle "uh-uh", never a buzz.
    Sound s = OneShot("not_yet", 0.36, -22);
    const ToneShape first{.fromHz = 520, .toHz = 500, .glide = 0.05, .octave = 0.1};
    const ToneShape second{.fromHz = 440, .toHz = 400, .glide = 0.08, .octave = 0.1};
    Add(s, Tone(first, 0.07, Envelope(0.006, 0.05, 0.4, 0.05), kRate), 0, 0.9f);
    Add(s, Tone(second, 0.1, Envelope(0.006, 0.06, 0.4, 0.08), kRate), 0.15, 0.9f);
    Soften(s, 2200);
    return s;
}

Sound StickerFanfare() {
    // A sticker won: a bright little call, up the chord twice and a ringing top note.
    Sound s = OneShot("sticker_fanfare", 1.4, -17);
    const double call[] = {784, 784, 1047, 1319, 1568};  // G5 G5 C6 E6 G6
    const double at[] = {0, 0.12, 0.24, 0.36, 0.5};
    for (int i = 0; i < 5; ++i) Add(s, Chime(call[i], i == 4 ? 0.8 : 0.22, kRate), at[i], 0.75f);
    for (double hz : {1047.0, 1319.0}) Add(s, Bell(hz, 0.7, kRate), 0.5, 0.3f);
    Add(s, Bell(2637, 0.2, kRate), 0.7, 0.12f);
    AddReverb(s, 0.18, 0.4);
    FadeEnds(s, 0, 0.3);
    return s;
}

}  // namespace

std::vector<Sound> Effects() {
    return {SplashJingle(), Click(),    Acierto(),  CandyPick(),     CandyDrop(),
            PliersPull(),   NewTooth(), Brush(),    Scrape(),        Drill(),
            DrillPickup(),  Suction(),  Filling(),  BalloonPop(),    Celebration(),
            Whoosh(),       Sparkle(),  ToolPick(), ToolBack(),      StageCheer(),
            TapTooth(),     TapFace(),  NotYet(),   StickerFanfare()};
}

}  // namespace soundgen
