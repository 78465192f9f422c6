#pragma once
// A tiny sequencer: notes written as text ("C5:1 E5:.5 r:.5 |", beats after the colon), chord
// symbols ("F", "Dm", "G7", "Gm7", "Bb"), and voices placed on a beat grid. In a loop the
// last notes ring on into the first bar.
#include <functional>
#include <string_view>
#include <vector>

#include "Sound.h"

namespace soundgen {

struct Note {
    double beat = 0;
    double beats = 1;
    int midi = 60;
    float gain = 1;
};

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // semitones above the root
};

double MidiHz(double midi);
// "C5" is 72, "Bb4" 70, "F#3" 54. Throws on anything else.
int NoteNumber(std::string_view name);
// Notes one after another from beat 0; "r" is a rest and "|" a bar line of 4/4. Throws on a
// malformed token or a bar of the wrong length.
std::vector<Note> ParseMelody(std::string_view text);
Chord ParseChord(std::string_view symbol);
// The chord's tones placed in [low, low + 12), lowest first: consecutive chords then move by
// small steps.
std::vector<int> Voicing(const Chord& chord, int low);

// Makes the samples of one note lasting `seconds`.
using Voice = std::function<Buffer(const Note& note, double seconds)>;

class Sequencer {
public:
    Sequencer(double bpm, int rate, bool loop) : bpm_(bpm), rate_(rate), loop_(loop) {}

    double Seconds(double beats) const { return beats * 60 / bpm_; }
    void Play(Buffer& out, const std::vector<Note>& notes, const Voice& voice) const;

private:
    double bpm_;
    int rate_;
    bool loop_;
};

}  // namespace soundgen
