#pragma once

#include "sound_recipe.h"

#include <map>

namespace vh::synth {

std::vector<std::string> Split(std::string_view text, char separator);
float ParseNumber(const std::string& word);
/// Reads "440", "a4" or several of them joined by '>' as hertz.
Glide ParseGlide(const std::string& word);

/// The words of one clause of a recipe: its `key=value` options, and the rest in order.
class Clause {
public:
    explicit Clause(std::string_view text);

    float Number(const std::string& key, float fallback);
    Glide Frequencies(const std::string& key);
    /// Reads "a" or "a,b".
    std::pair<float, float> Pair(const std::string& key, float first, float second);
    /// Fails on an option that nobody asked for, which is a misspelt one.
    void Finish() const;

    std::vector<std::string> Words;

private:
    std::string Take(const std::string& key);

    std::map<std::string, std::string> Options;
};

/// Collects the chords and tracks of a tune and lays them out as notes.
class Score {
public:
    Score(float tempo, float beatsPerBar) : SecondsPerBeat(60 / tempo), BeatsPerBar(beatsPerBar) {}

    void AddChords(const Clause& clause);
    void AddTrack(Clause& clause, const Note& style);
    /// Repeats the shorter tracks until the longest one, or the chords, have ended.
    void WriteTo(Recipe& recipe) const;

private:
    struct Chord {
        int Root = 0, Third = 4, Fifth = 7, Seventh = 10;
    };
    struct Entry {
        std::string Word;
        float Beat = 0, Beats = 0;
    };
    struct Track {
        Note Style;
        std::vector<Entry> Entries;
        float Beats = 0, FromBeat = 0, ToBeat = 0;
        int Octave = 0;
    };

    void WriteEntry(const Track& track, const Entry& entry, float beat, Recipe& recipe) const;
    float Frequency(const Track& track, const std::string& word, float beat) const;

    float SecondsPerBeat;
    float BeatsPerBar;
    std::vector<Chord> Chords;
    std::vector<Track> Tracks;
};

}  // namespace vh::synth
