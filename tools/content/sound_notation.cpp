/*
 * Reads the notation of recipes: numbers, pitches, options, and the chords and tracks of a tune. A
 * `Clause` parts its text into plain words and options, and an option leaves it when it is read,
 * so that `Finish` can report the ones left over. A `Score` first collects chords and tracks and
 * places the notes only in `WriteTo`, because the tune's length and the chord under a beat depend
 * on everything collected. Words that make no sense end in a `std::runtime_error`.
 */
#include "sound_notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vh::synth {
namespace {

constexpr float BeatTolerance = 0.01f;
constexpr float OffBeatGain = 0.82f;
constexpr float DrumPitch = 100;

// Counts semitones from a4: octave 4 and semitone 9 give exactly 440, and c4, nine semitones
// lower, about 261.6.
float Hertz(int octave, int semitone) {
    return 440 * std::exp2(static_cast<float>((octave - 4) * 12 + semitone - 9) / 12);
}

/// Takes a letter and its sharp or flat off the front of `word`, as semitones above C.
int TakePitchClass(std::string& word) {
    // A letter's place in this string is its semitone: `e` is at 4 and `f` at 5, with blanks for
    // the black keys. An empty word reads as a zero character, which is not found either.
    const size_t semitone = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(word[0])));
    if (semitone == std::string_view::npos) throw std::runtime_error("'" + word + "' is no note or chord");
    // For a single letter `word[1]` is the terminating zero. `bb4` is 11 - 1 = 10 and leaves `4`
    // in `word`.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    word.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(semitone) + accidental;
}

float ParsePitch(std::string word) {
    // A leading digit means hertz, held at 1 or more. A letter needs its octave, since the empty
    // rest of a bare `a` is no number.
    if (std::isdigit(word[0])) return std::max(ParseNumber(word), 1.0f);
    const int semitone = TakePitchClass(word);
    return Hertz(static_cast<int>(ParseNumber(word)), semitone);
}

}  // namespace

// Empty pieces are dropped, so `a,,b` gives two and a run of spaces counts as one separator.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// The whole word has to be a number, so `12x` fails. `inf` and `nan` fail too, although
// `from_chars` accepts them.
float ParseNumber(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw std::runtime_error("'" + word + "' is no number");
    return value;
}

// An empty word gives an empty glide, which is also what `Frequencies` returns for a missing
// option.
Glide ParseGlide(const std::string& word) {
    Glide glide;
    for (const std::string& pitch : Split(word, '>')) glide.push_back(ParsePitch(pitch));
    return glide;
}

Clause::Clause(std::string_view text) {
    for (const std::string& word : Split(text, ' ')) {
        // Only the first `=` parts key and value. If a key comes twice, the later value holds.
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            Words.push_back(word);
        else
            Options[word.substr(0, equals)] = word.substr(equals + 1);
    }
}

// A missing option and one without a value look the same to the callers, which then use their
// fallback.
std::string Clause::Take(const std::string& key) {
    auto option = Options.extract(key);
    return option ? option.mapped() : std::string();
}

float Clause::Number(const std::string& key, float fallback) {
    const std::string value = Take(key);
    return value.empty() ? fallback : ParseNumber(value);
}

Glide Clause::Frequencies(const std::string& key) { return ParseGlide(Take(key)); }

std::pair<float, float> Clause::Pair(const std::string& key, float first, float second) {
    const std::vector<std::string> values = Split(Take(key), ',');
    return {values.empty() ? first : ParseNumber(values[0]), values.size() < 2 ? second : ParseNumber(values[1])};
}

void Clause::Finish() const {
    if (!Options.empty()) throw std::runtime_error("unknown option '" + Options.begin()->first + "'");
}

void Score::AddChords(const Clause& clause) {
    for (size_t i = 1; i < clause.Words.size(); ++i) {
        std::string word = clause.Words[i];
        if (word == "|") continue;
        // This leaves just the chord's kind in `word`: `f#m` gives root 6 and `m`. An empty rest
        // keeps the defaults, a major third of 4 and a fifth of 7 semitones.
        Chord chord{.Root = TakePitchClass(word)};
        if (word == "m" || word == "dim")
            chord.Third = 3;
        else if (word == "sus")
            chord.Third = 5;
        else if (word == "maj7")
            chord.Seventh = 11;
        else if (!word.empty())
            throw std::runtime_error("unknown chord '" + clause.Words[i] + "'");
        if (word == "dim") chord.Fifth = 6;
        // Roots stay within a fifth of the octave's C, so that an accompaniment does not leap about.
        if (chord.Root > 7) chord.Root -= 12;
        Chords.push_back(chord);
    }
}

void Score::AddTrack(Clause& clause, const Note& style) {
    Track track;
    track.Style = style;
    track.Octave = static_cast<int>(clause.Number("octave", 3));
    const auto [firstBar, lastBar] = clause.Pair("bars", 1, 1e6f);
    // Bars count from 1 and the last one is included: with four beats to a bar, `bars=2,3` runs
    // from beat 4 to beat 12. A single `bars=2` leaves the end practically open.
    track.FromBeat = (firstBar - 1) * BeatsPerBar;
    track.ToBeat = lastBar * BeatsPerBar;
    // `per` is the number of words to a beat, so by default each word lasts half a beat.
    const float step = 1 / clause.Number("per", 2);
    for (size_t i = 1; i < clause.Words.size(); ++i) {
        const std::string& word = clause.Words[i];
        if (word == "|") {
            // Steps such as a third of a beat do not add up exactly. `std::remainder` gives the
            // distance to the nearest bar line on either side, so 3.9999 passes like 4.0001, where
            // `fmod` would see nearly a whole bar.
            if (std::abs(std::remainder(track.Beats, BeatsPerBar)) > BeatTolerance)
                throw std::runtime_error("a bar line inside bar " +
                                         std::to_string(static_cast<int>(track.Beats / BeatsPerBar) + 1));
            continue;
        }
        // A dash prolongs the entry before it: in `1 - 3` with half-beat steps, the first lasts
        // one beat and the next starts at beat 1. At the front of a track a dash is only a pause.
        if (word != "-")
            track.Entries.push_back({word, track.Beats, step});
        else if (!track.Entries.empty())
            track.Entries.back().Beats += step;
        track.Beats += step;
    }
    // `WriteTo` advances by `Beats` each round and would not end if it were zero or negative.
    if (!(track.Beats > 0)) throw std::runtime_error("a track needs notes");
    Tracks.push_back(std::move(track));
}

float Score::Frequency(const Track& track, const std::string& word, float beat) const {
    if (word == "x") return DrumPitch;
    // Unlike in `ParsePitch`, a leading digit means a degree of the current chord and not hertz.
    if (!std::isdigit(word[0])) return ParsePitch(word);
    if (Chords.empty()) throw std::runtime_error("chord degrees need a line of chords");
    // The tolerance counts beat 3.9999 as the second bar of four beats. When the chords run out
    // they start over: with three of them, bar 4 has the first again.
    const Chord& chord = Chords[static_cast<size_t>((beat + BeatTolerance) / BeatsPerBar) % Chords.size()];
    const std::array scale{0, 2, chord.Third, 5, chord.Fifth, 9, chord.Seventh};
    // Degrees count from 1, and 0 is taken as 1. Past 7 they climb an octave: 9 becomes 8, which
    // is one octave up and `scale[1]`, two semitones above the root.
    const int degree = std::max(static_cast<int>(ParseNumber(word)) - 1, 0);
    return Hertz(track.Octave + degree / 7, chord.Root + scale[static_cast<size_t>(degree % 7)]);
}

void Score::WriteEntry(const Track& track, const Entry& entry, float beat, Recipe& recipe) const {
    // `1+3+5` becomes three notes with the same start and length.
    for (const std::string& word : Split(entry.Word, '+')) {
        Note note = track.Style;
        note.Pitch = {Frequency(track, word, beat)};
        note.Start = beat * SecondsPerBeat;
        note.Length = entry.Beats * SecondsPerBeat;
        // A beat within the tolerance of a whole number keeps its full gain, and the others sound
        // softer.
        if (std::abs(std::remainder(beat, 1.0f)) > BeatTolerance) note.Gain *= OffBeatGain;
        recipe.Notes.push_back(std::move(note));
    }
}

void Score::WriteTo(Recipe& recipe) const {
    float beats = static_cast<float>(Chords.size()) * BeatsPerBar;
    // `Beats` is one round of the track, so a track that enters late makes the tune longer by its
    // offset.
    for (const Track& track : Tracks) beats = std::max(beats, track.FromBeat + track.Beats);
    recipe.Length = beats * SecondsPerBeat;
    for (const Track& track : Tracks) {
        // Pulling the end back a little keeps a rounding error from starting one more round: with
        // 16 beats, a round at 15.9999 is left out.
        const float end = std::min(beats, track.ToBeat) - BeatTolerance;
        // The last round may break off: entries that would start past the end are skipped, but a
        // note begun before it keeps its full length.
        for (float round = track.FromBeat; round < end; round += track.Beats)
            for (const Entry& entry : track.Entries)
                if (entry.Word != "." && round + entry.Beat < end) WriteEntry(track, entry, round + entry.Beat, recipe);
    }
}

}  // namespace vh::synth
