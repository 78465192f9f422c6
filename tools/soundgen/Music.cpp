#include "Music.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "Instruments.h"
#include "Mix.h"
#include "Reverb.h"
#include "Sequencer.h"

namespace soundgen {
namespace {

constexpr int kRate = 44100;

// One loop: a chord a bar of 4/4, a melody over it, and how busy the accompaniment is.
struct Song {
    const char* name;
    double bpm;
    std::vector<std::string_view> chords;
    std::string_view melody;
    bool bounce;  // bass on every beat, short plucks and soft drums; else half notes and rings
    double reverb;
    double loudness;
};

// Adds a mono part placed between the speakers (-1 left, 1 right), keeping its power.
void AddPanned(Sound& song, const Buffer& part, double pan, float gain) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    Mix(song.channels[0], part, 0, gain * float(std::cos(angle)));
    Mix(song.channels[1], part, 0, gain * float(std::sin(angle)));
}

// Chord tones held a bar each; a tone that stays from one bar to the next is held, not struck
// again, so the pad breathes only where the harmony moves.
std::vector<Note> PadNotes(const Song& song) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < song.chords.size(); ++bar) {
        for (int midi : Voicing(ParseChord(song.chords[bar]), 55)) {
            auto held = std::find_if(notes.begin(), notes.end(), [&](const Note& n) {
                return n.midi == midi && n.beat + n.beats == 4.0 * bar;
            });
            if (held != notes.end())
                held->beats += 4;
            else
                notes.push_back({4.0 * bar, 4, midi});
        }
    }
    return notes;
}

// Eighth notes up and down the chord, an octave above the pad, softer off the beat.
std::vector<Note> ArpeggioNotes(const Song& song) {
    static constexpr int kUpDown[] = {0, 1, 2, 3, 1, 2, 3, 2};
    static constexpr int kSkip[] = {0, 2, 1, 2, 3, 2, 1, 2};
    std::vector<Note> notes;
    for (size_t bar = 0; bar < song.chords.size(); ++bar) {
        std::vector<int> tones = Voicing(ParseChord(song.chords[bar]), 60);
        tones.resize(3);
        tones.push_back(tones[0] + 12);
        for (int step = 0; step < 8; ++step) {
            int tone = tones[(song.bounce ? kSkip : kUpDown)[step]];
            notes.push_back({4.0 * bar + 0.5 * step, 0.5, tone, step % 2 ? 0.7f : 1.0f});
        }
    }
    return notes;
}

// Root and fifth, a half note each; with `bounce`, root, fifth, octave, fifth on the beats.
std::vector<Note> BassNotes(const Song& song) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < song.chords.size(); ++bar) {
        int root = Voicing({ParseChord(song.chords[bar]).root, {0}}, 40)[0];
        if (song.bounce) {
            for (int beat = 0; beat < 4; ++beat)
                notes.push_back({4.0 * bar + beat, 0.6, root + (beat % 2 ? 7 : 12 * (beat / 2)),
                                 beat == 0 ? 1.0f : 0.8f});
        } else {
            notes.push_back({4.0 * bar, 1.9, root});
            notes.push_back({4.0 * bar + 2, 1.9, root + 7, 0.85f});
        }
    }
    return notes;
}

// A soft kick on 1 and 3 and a shaker on the eighths, leaning on the off-beats.
void AddDrums(Sound& sound, const Song& song, const Sequencer& sequencer) {
    Buffer kicks(sound.frames()), shakers(sound.frames());
    const Buffer kick = Kick(kRate);
    for (size_t bar = 0; bar < song.chords.size(); ++bar) {
        for (int step = 0; step < 8; ++step) {
            long at = Frames(sequencer.Seconds(4.0 * bar + 0.5 * step), kRate);
            if (step % 4 == 0) Mix(kicks, kick, at, 1, true);
            Mix(shakers, Shaker(kRate, 100 + bar * 8 + step), at, step % 2 ? 1.0f : 0.5f, true);
        }
    }
    AddPanned(sound, kicks, 0, 0.35f);
    AddPanned(sound, shakers, 0.3, 0.12f);
}

Sound Render(const Song& song) {
    const Sequencer sequencer(song.bpm, kRate, true);
    const int frames = Frames(sequencer.Seconds(4.0 * song.chords.size()), kRate);
    Sound sound{.name = song.name,
                .rate = kRate,
                .channels = {Buffer(frames), Buffer(frames)},
                .loop = true,
                .sections = int(song.chords.size()),
                .loudness = song.loudness,
                .quality = 0.3f};
    auto part = [&](const std::vector<Note>& notes, const Voice& voice) {
        Buffer out(frames);
        sequencer.Play(out, notes, voice);
        return out;
    };
    auto hz = [](const Note& n) { return MidiHz(n.midi); };

    const std::vector<Note> pad = PadNotes(song);
    for (int side = 0; side < 2; ++side) {
        // Each side gets its own detuning and phases: the pad is wide without any delay trick.
        Mix(sound.channels[side],
            part(pad,
                 [&](const Note& n, double s) {
                     return Pad(hz(n), s, kRate, 5 + 3 * side, 7 + side * 1000 + n.midi);
                 }),
            0, 0.11f);
    }
    const double ring = song.bounce ? 0.35 : 0.9;
    AddPanned(sound,
              part(ArpeggioNotes(song),
                   [&](const Note& n, double) {
                       return Pluck(hz(n), ring, kRate, uint64_t(n.beat * 2) * 131 + n.midi);
                   }),
              -0.35, 0.6f);
    AddPanned(
        sound,
        part(BassNotes(song),
             [&](const Note& n, double s) { return Bass(hz(n), std::max(0.05, s - 0.1), kRate); }),
        0, 0.18f);
    AddPanned(sound,
              part(ParseMelody(song.melody),
                   [&](const Note& n, double s) {
                       double seconds = std::min(s + (song.bounce ? 0.3 : 0.6), 1.6);
                       return song.bounce ? Chime(hz(n), seconds, kRate)
                                          : Marimba(hz(n), seconds, kRate);
                   }),
              0.1, 0.5f);
    if (song.bounce) AddDrums(sound, song, sequencer);
    ProcessLoopable(sound, [&](std::vector<Buffer>& channels) {
        Reverb::Add(channels, kRate, song.reverb, 0.6);
    });
    return sound;
}

// 96 BPM, 12 bars: 30 s.
const Song kMenu{
    "menu_music",
    96,
    {"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "Gm7", "C7"},
    "C5:1 A4:.5 C5:.5 F5:1.5 E5:.5 | D5:1.5 C5:.5 A4:2 | Bb4:1 D5:.5 F5:.5 G5:1 F5:1 | "
    "E5:1.5 D5:.5 C5:2 | C5:1 A4:.5 C5:.5 F5:1.5 G5:.5 | A5:1.5 G5:.5 E5:2 | "
    "F5:1 D5:.5 F5:.5 D5:1 Bb4:1 | G4:1 A4:.5 Bb4:.5 C5:2 | D5:1 F5:.5 A5:.5 F5:1 D5:1 | "
    "D5:1.5 C5:.5 Bb4:2 | Bb4:1 A4:.5 Bb4:.5 D5:1 F5:1 | E5:1.5 F5:.5 G5:1 r:1 |",
    false,
    0.3,
    -28};

// 120 BPM, 16 bars: 32 s, in the dominant of the menu's key.
const Song kGame{
    "game_music",
    120,
    {"C", "G", "Am", "F", "C", "G", "F", "G", "Am", "Em", "F", "C", "Dm", "G", "C", "G"},
    "G4:.5 C5:.5 E5:.5 G5:.5 E5:1 C5:1 | D5:.5 B4:.5 G4:1 D5:.5 E5:.5 D5:1 | "
    "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 | A4:.5 C5:.5 F5:1 E5:.5 D5:.5 C5:1 | "
    "G4:.5 C5:.5 E5:.5 G5:.5 E5:1 C5:1 | D5:.5 G5:.5 G5:1 F5:.5 E5:.5 D5:1 | "
    "C5:.5 F5:.5 A5:1 G5:.5 F5:.5 C5:1 | B4:.5 D5:.5 G5:1 D5:1 r:1 | "
    "E5:1 A5:.5 G5:.5 E5:1 C5:1 | B4:1 E5:.5 D5:.5 B4:1 G4:1 | "
    "A4:.5 C5:.5 F5:.5 A5:.5 G5:1 F5:1 | E5:1 G5:.5 E5:.5 C5:2 | "
    "D5:.5 F5:.5 A5:1 F5:.5 D5:.5 A4:1 | B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1 | "
    "E5:.5 G5:.5 C6:1 G5:.5 E5:.5 C5:1 | D5:1 B4:1 G4:1 r:1 |",
    true,
    0.2,
    -21};

}  // namespace

std::vector<Sound> Music() {
    return {Render(kMenu), Render(kGame)};
}

}  // namespace soundgen
