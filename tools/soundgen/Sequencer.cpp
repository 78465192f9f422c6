/*
 * Turns text into notes and chords, and notes into samples. ParseMelody keeps a running beat as it
 * reads tokens and gets pitches from NoteNumber, which shares its letter parsing with ParseChord.
 * Play asks the voice for each note's samples and mixes them into the buffer at the note's beat.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Mix.h"

namespace soundgen {
namespace {

// A note letter's semitones above C, its accidental, and how many characters both took.
struct Spelling {
    int letter;
    int shift;
    size_t length;
};

Spelling Spell(std::string_view text) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        throw std::invalid_argument("not a note: " + std::string(text));
    int letter = kLetters[text[0] - 'A'];
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b'))
        return {letter, text[1] == '#' ? 1 : -1, 2};
    return {letter, 0, 1};
}

}  // namespace

double MidiHz(double midi) {
    // Number 69 is 440 Hz and 12 more doubles it, so 81 gives 880.
    return 440 * std::pow(2.0, (midi - 69) / 12);
}

// Bb4 is 12 * (4 + 1) + 11 - 1 = 70. The octave is a single digit, so the lowest result is Cb0,
// 11.
int NoteNumber(std::string_view name) {
    Spelling spelling = Spell(name);
    std::string_view octave = name.substr(spelling.length);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        throw std::invalid_argument("not a note: " + std::string(name));
    // The octave goes with the letter: Cb5 is just below C5.
    return 12 * (octave[0] - '0' + 1) + spelling.letter + spelling.shift;
}

std::vector<Note> ParseMelody(std::string_view text) {
    std::vector<Note> notes;
    double beat = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of(" \n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(at, end - at);
        at = end + 1;
        // Two separators in a row, or one at the start, leave an empty token.
        if (token.empty()) continue;
        if (token == "|") {
            // A bar line, which catches a bar of the wrong length.
            if (std::fmod(beat, 4) != 0)
                throw std::invalid_argument("bar line off the bar at beat " + std::to_string(beat));
            continue;
        }
        size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("no length in: " + std::string(token));
        double beats = std::stod(std::string(token.substr(colon + 1)));
        if (token.substr(0, colon) != "r")
            notes.push_back({beat, beats, NoteNumber(token.substr(0, colon))});
        // Rests advance the beat too: in "C5:1 r:.5 E5:1" the E5 starts at 1.5.
        beat += beats;
    }
    return notes;
}

Chord ParseChord(std::string_view symbol) {
    Spelling spelling = Spell(symbol);
    // Adding 12 keeps Cb from going negative: (0 - 1 + 12) % 12 = 11.
    int root = (spelling.letter + spelling.shift + 12) % 12;
    std::string_view quality = symbol.substr(spelling.length);
    if (quality == "") return {root, {0, 4, 7}};
    if (quality == "m") return {root, {0, 3, 7}};
    if (quality == "7") return {root, {0, 4, 7, 10}};
    if (quality == "m7") return {root, {0, 3, 7, 10}};
    throw std::invalid_argument("unknown chord: " + std::string(symbol));
}

std::vector<int> Voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        int pc = (chord.root + interval) % 12;
        // % keeps the sign of a negative left side, hence the + 12 and second %. With pc 0 and low
        // 55, -55 % 12 is -7, which becomes 5 and gives note 60.
        notes.push_back(low + ((pc - low) % 12 + 12) % 12);
    }
    // Wrapping into the octave can break the order: F from low 60 comes out as 65, 69, 60.
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Each start frame is computed from the note's own beat, not by adding up rounded lengths, so
// rounding errors do not build up over a long piece.
void Sequencer::Play(Buffer& out, const std::vector<Note>& notes, const Voice& voice) const {
    for (const Note& note : notes)
        Mix(out, voice(note, Seconds(note.beats)), Frames(Seconds(note.beat), rate_), note.gain,
            loop_);
}

}  // namespace soundgen
