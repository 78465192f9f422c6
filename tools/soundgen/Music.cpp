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
// Every section is whole phrases of four bars; the loop's seam is compared with the other
// phrase starts, where the texture changes as it does at the seam.
constexpr int kPhraseBars = 4;

// A stretch of the piece: a chord a bar of 4/4, a melody over it, and which parts play.
struct Section {
    std::vector<std::string_view> chords;
    std::string_view melody;  // empty: the lead rests
    bool arpeggio = true;
    bool drums = true;       // only in a song that bounces
    bool chimeLead = false;  // the lead on chimes instead of the marimba
};

// One loop, played from its first section to its last and round again.
struct Song {
    const char* name;
    double bpm;
    std::vector<Section> sections;
    bool bounce;  // bass on every beat, short plucks and soft drums; else half notes and rings
    double reverb;
    double loudness;
    float quality;  // Vorbis VBR quality: a soft synth needs little
};

// Every section's chords, bar after bar.
std::vector<std::string_view> Chords(const Song& song) {
    std::vector<std::string_view> chords;
    for (const Section& section : song.sections)
        chords.insert(chords.end(), section.chords.begin(), section.chords.end());
    return chords;
}

// Notes that `make` writes for each section from its own bar 0, moved to where the section
// plays; `play` picks the sections that have the part.
template <class Make, class Play>
std::vector<Note> SectionNotes(const Song& song, Play play, Make make) {
    std::vector<Note> notes;
    double beat = 0;
    for (const Section& section : song.sections) {
        if (play(section)) {
            for (Note note : make(section)) {
                note.beat += beat;
                notes.push_back(note);
            }
        }
        beat += 4.0 * section.chords.size();
    }
    return notes;
}

// Adds a mono part placed between the speakers (-1 left, 1 right), keeping its power.
void AddPanned(Sound& song, const Buffer& part, double pan, float gain) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    Mix(song.channels[0], part, 0, gain * float(std::cos(angle)));
    Mix(song.channels[1], part, 0, gain * float(std::sin(angle)));
}

// Chord tones held a bar each; a tone that stays from one bar to the next is held, not struck
// again, so the pad breathes only where the harmony moves.
std::vector<Note> PadNotes(const std::vector<std::string_view>& chords) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        for (int midi : Voicing(ParseChord(chords[bar]), 55)) {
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
std::vector<Note> ArpeggioNotes(const std::vector<std::string_view>& chords, bool bounce) {
    static constexpr int kUpDown[] = {0, 1, 2, 3, 1, 2, 3, 2};
    static constexpr int kSkip[] = {0, 2, 1, 2, 3, 2, 1, 2};
    std::vector<Note> notes;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        std::vector<int> tones = Voicing(ParseChord(chords[bar]), 60);
        tones.resize(3);
        tones.push_back(tones[0] + 12);
        for (int step = 0; step < 8; ++step) {
            int tone = tones[(bounce ? kSkip : kUpDown)[step]];
            notes.push_back({4.0 * bar + 0.5 * step, 0.5, tone, step % 2 ? 0.7f : 1.0f});
        }
    }
    return notes;
}

// Root and fifth, a half note each; with `bounce`, root, fifth, octave, fifth on the beats.
std::vector<Note> BassNotes(const std::vector<std::string_view>& chords, bool bounce) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        int root = Voicing({ParseChord(chords[bar]).root, {0}}, 40)[0];
        if (bounce) {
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

// A soft kick on 1 and 3 and a shaker on the eighths, leaning on the off-beats: one hit a
// note, `midi` 0 for the kick and 1 for the shaker.
std::vector<Note> DrumHits(const Section& section) {
    std::vector<Note> hits;
    for (size_t step = 0; step < 8 * section.chords.size(); ++step) {
        if (step % 4 == 0) hits.push_back({0.5 * step, 0.5, 0});
        hits.push_back({0.5 * step, 0.5, 1, step % 2 ? 1.0f : 0.5f});
    }
    return hits;
}

void AddDrums(Sound& sound, const Song& song, const Sequencer& sequencer) {
    Buffer kicks(sound.frames()), shakers(sound.frames());
    const Buffer kick = Kick(kRate);
    auto drums = [&](const Section& s) { return s.drums; };
    for (const Note& hit : SectionNotes(song, drums, DrumHits)) {
        long at = Frames(sequencer.Seconds(hit.beat), kRate);
        if (hit.midi == 0)
            Mix(kicks, kick, at, 1, true);
        else
            Mix(shakers, Shaker(kRate, 100 + uint64_t(hit.beat * 2)), at, hit.gain, true);
    }
    AddPanned(sound, kicks, 0, 0.35f);
    AddPanned(sound, shakers, 0.3, 0.12f);
}

// The melody of the sections whose lead is on chimes (or on the marimba).
std::vector<Note> LeadNotes(const Song& song, bool chimes) {
    auto plays = [&](const Section& s) { return !s.melody.empty() && s.chimeLead == chimes; };
    return SectionNotes(song, plays, [](const Section& s) { return ParseMelody(s.melody); });
}

Sound Render(const Song& song) {
    const Sequencer sequencer(song.bpm, kRate, true);
    const std::vector<std::string_view> chords = Chords(song);
    const int frames = Frames(sequencer.Seconds(4.0 * chords.size()), kRate);
    Sound sound{.name = song.name,
                .rate = kRate,
                .channels = {Buffer(frames), Buffer(frames)},
                .loop = true,
                .sections = int(chords.size()) / kPhraseBars,
                .loudness = song.loudness,
                .quality = song.quality};
    auto part = [&](const std::vector<Note>& notes, const Voice& voice) {
        Buffer out(frames);
        sequencer.Play(out, notes, voice);
        return out;
    };
    auto hz = [](const Note& n) { return MidiHz(n.midi); };

    const std::vector<Note> pad = PadNotes(chords);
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
    auto arpeggio = [&](const Section& s) { return s.arpeggio; };
    auto arpeggioOf = [&](const Section& s) { return ArpeggioNotes(s.chords, song.bounce); };
    AddPanned(sound,
              part(SectionNotes(song, arpeggio, arpeggioOf),
                   [&](const Note& n, double) {
                       return Pluck(hz(n), ring, kRate, uint64_t(n.beat * 2) * 131 + n.midi);
                   }),
              -0.35, 0.6f);
    AddPanned(
        sound,
        part(BassNotes(chords, song.bounce),
             [&](const Note& n, double s) { return Bass(hz(n), std::max(0.05, s - 0.1), kRate); }),
        0, 0.18f);
    const double tail = song.bounce ? 0.3 : 0.6;
    auto lead = [&](bool chimes, const Note& n, double s) {
        double seconds = std::min(s + tail, 1.6);
        return chimes ? Chime(hz(n), seconds, kRate) : Marimba(hz(n), seconds, kRate);
    };
    for (bool chimes : {false, true}) {
        AddPanned(sound,
                  part(LeadNotes(song, chimes),
                       [&](const Note& n, double s) { return lead(chimes, n, s); }),
                  0.1, 0.5f);
    }
    if (song.bounce) AddDrums(sound, song, sequencer);
    ProcessLoopable(sound, [&](std::vector<Buffer>& channels) {
        Reverb::Add(channels, kRate, song.reverb, 0.6);
    });
    return sound;
}

// The menu's tune: calm, F major, 96 BPM. A (12 bars), B without the arpeggio (12), a bridge
// without the melody (4), then A again on chimes: 40 bars, 100 s.
const std::vector<std::string_view> kMenuChords{"F",  "Dm", "Bb", "C",  "F",   "Am",
                                                "Bb", "C",  "Dm", "Bb", "Gm7", "C7"};
constexpr std::string_view kMenuMelody =
    "C5:1 A4:.5 C5:.5 F5:1.5 E5:.5 | D5:1.5 C5:.5 A4:2 | Bb4:1 D5:.5 F5:.5 G5:1 F5:1 | "
    "E5:1.5 D5:.5 C5:2 | C5:1 A4:.5 C5:.5 F5:1.5 G5:.5 | A5:1.5 G5:.5 E5:2 | "
    "F5:1 D5:.5 F5:.5 D5:1 Bb4:1 | G4:1 A4:.5 Bb4:.5 C5:2 | D5:1 F5:.5 A5:.5 F5:1 D5:1 | "
    "D5:1.5 C5:.5 Bb4:2 | Bb4:1 A4:.5 Bb4:.5 D5:1 F5:1 | E5:1.5 F5:.5 G5:1 r:1 |";

const Song kMenu{"menu_music",
                 96,
                 {{kMenuChords, kMenuMelody},
                  {{"Bb", "C", "Am", "Dm", "Gm7", "C", "F", "Dm", "Bb", "C", "Gm7", "C7"},
                   "D5:1.5 C5:.5 Bb4:1 D5:1 | C5:1.5 Bb4:.5 G4:2 | A4:1 C5:1 E5:1 C5:1 | "
                   "D5:2 F5:1 D5:1 | Bb4:1.5 A4:.5 G4:1 Bb4:1 | C5:1 E5:1 G5:2 | "
                   "A5:1.5 G5:.5 F5:1 C5:1 | D5:1 F5:1 A5:2 | F5:1.5 D5:.5 Bb4:1 D5:1 | "
                   "E5:1.5 D5:.5 C5:1 E5:1 | F5:1 D5:1 Bb4:1 G4:1 | Bb4:1 G4:1 C5:1 r:1 |",
                   false},
                  {{"F", "Bb", "F", "C"}, ""},
                  {kMenuChords, kMenuMelody, true, true, true}},
                 false,
                 0.3,
                 -28,
                 0.0f};

// The treatment's first tune: lively, C major, 120 BPM. A (16 bars), B (16), a break of bass
// and drums (4), then A on the marimba: 52 bars, 104 s.
const std::vector<std::string_view> kGameChords{"C",  "G",  "Am", "F", "C",  "G", "F", "G",
                                                "Am", "Em", "F",  "C", "Dm", "G", "C", "G"};
constexpr std::string_view kGameMelody =
    "G4:.5 C5:.5 E5:.5 G5:.5 E5:1 C5:1 | D5:.5 B4:.5 G4:1 D5:.5 E5:.5 D5:1 | "
    "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 | A4:.5 C5:.5 F5:1 E5:.5 D5:.5 C5:1 | "
    "G4:.5 C5:.5 E5:.5 G5:.5 E5:1 C5:1 | D5:.5 G5:.5 G5:1 F5:.5 E5:.5 D5:1 | "
    "C5:.5 F5:.5 A5:1 G5:.5 F5:.5 C5:1 | B4:.5 D5:.5 G5:1 D5:1 r:1 | "
    "E5:1 A5:.5 G5:.5 E5:1 C5:1 | B4:1 E5:.5 D5:.5 B4:1 G4:1 | "
    "A4:.5 C5:.5 F5:.5 A5:.5 G5:1 F5:1 | E5:1 G5:.5 E5:.5 C5:2 | "
    "D5:.5 F5:.5 A5:1 F5:.5 D5:.5 A4:1 | B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1 | "
    "E5:.5 G5:.5 C6:1 G5:.5 E5:.5 C5:1 | D5:1 B4:1 G4:1 r:1 |";

const Song kGame{
    "game_music",
    120,
    {{kGameChords, kGameMelody, true, true, true},
     {{"F", "G", "Em", "Am", "Dm", "G", "C", "C7", "F", "G", "Em", "Am", "Dm", "Em", "F", "G"},
      "A4:.5 C5:.5 F5:1 E5:.5 D5:.5 C5:1 | B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1 | "
      "E5:1 G5:1 B5:1 G5:1 | A5:1.5 G5:.5 E5:2 | F5:.5 E5:.5 D5:1 A4:1 D5:1 | "
      "B4:1 D5:.5 E5:.5 F5:1 D5:1 | E5:.5 D5:.5 C5:1 G4:1 C5:1 | E5:1 G5:1 Bb5:1 r:1 | "
      "A5:1 F5:.5 A5:.5 C6:1 A5:1 | G5:1 D5:.5 G5:.5 B5:1 G5:1 | "
      "E5:.5 G5:.5 B5:1 G5:.5 E5:.5 B4:1 | C5:1 E5:1 A5:2 | "
      "F5:.5 A5:.5 F5:.5 D5:.5 A4:1 D5:1 | G5:.5 E5:.5 B4:1 E5:1 G5:1 | "
      "A5:.5 G5:.5 F5:.5 E5:.5 D5:1 C5:1 | B4:1 D5:1 G5:1 r:1 |",
      true,
      true,
      true},
     {{"Am", "F", "G", "G"}, "", false, true},
     {kGameChords, kGameMelody}},
    true,
    0.2,
    -21,
    0.0f};

// The treatment's second tune: G major, 108 BPM. A (16 bars), B (12), A on chimes over a
// quieter accompaniment: 44 bars, 98 s.
const std::vector<std::string_view> kGame2Chords{"G", "Em", "C",  "D",  "G", "Em", "Am", "D",
                                                 "C", "D",  "Bm", "Em", "C", "D",  "G",  "D"};
constexpr std::string_view kGame2Melody =
    "D5:1 G5:.5 A5:.5 B5:1 G5:1 | E5:1.5 G5:.5 B4:2 | C5:.5 E5:.5 G5:1 E5:.5 C5:.5 E5:1 | "
    "D5:1 F#5:1 A5:1 F#5:1 | G5:1 B5:.5 A5:.5 G5:1 D5:1 | E5:.5 F#5:.5 G5:1 B4:2 | "
    "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 | D5:2 A4:1 r:1 | E5:1 G5:1 C6:1 G5:1 | "
    "F#5:1 A5:1 D5:1 F#5:1 | B4:.5 D5:.5 F#5:1 D5:.5 B4:.5 D5:1 | E5:1.5 D5:.5 B4:2 | "
    "C5:1 E5:.5 G5:.5 C6:1 B5:1 | A5:1 F#5:.5 E5:.5 D5:1 A4:1 | "
    "B4:.5 D5:.5 G5:1 B5:1 G5:1 | A5:1 F#5:1 D5:1 r:1 |";

const Song kGame2{"game_music_2",
                  108,
                  {{kGame2Chords, kGame2Melody},
                   {{"Am", "D", "G", "Em", "Am", "D", "G", "G7", "C", "D", "Em", "D"},
                    "A4:1 C5:1 E5:1.5 D5:.5 | C5:1 A4:1 F#4:2 | G4:.5 B4:.5 D5:1 G5:1 D5:1 | "
                    "E5:1 B4:1 G4:2 | C5:.5 E5:.5 A5:1 E5:1 C5:1 | D5:.5 F#5:.5 A5:1 F#5:1 D5:1 | "
                    "B5:1.5 A5:.5 G5:2 | F5:1 D5:1 B4:1 G4:1 | E5:1 G5:1 E5:1 C5:1 | "
                    "F#5:1 A5:1 F#5:1 D5:1 | G5:1 E5:1 B4:1 E5:1 | F#5:1 D5:1 A4:1 r:1 |",
                    true,
                    true,
                    true},
                   {kGame2Chords, kGame2Melody, false, false, true}},
                  true,
                  0.25,
                  -21,
                  0.0f};

}  // namespace

std::vector<Sound> Music() {
    return {Render(kMenu), Render(kGame), Render(kGame2)};
}

}  // namespace soundgen
