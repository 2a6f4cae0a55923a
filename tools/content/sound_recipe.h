#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vh::synth {

struct Voice;

/// Values that a quantity glides through, evenly spaced over the length of a note.
using Glide = std::vector<float>;

/// A periodic wobble of pitch or loudness.
struct Wobble {
    float Rate = 0;
    float Depth = 0;
};

/// The unit of synthesis: a layer of an effect and a note of a tune both come down to this.
struct Note {
    const Voice* Timbre = nullptr;
    Glide Pitch;
    Glide Lowpass;
    Glide Formant;
    float Start = 0;
    float Length = 0;
    float Gain = 1;
    float Pan = 0;
    float Attack = 0;
    float Hold = 0;
    Wobble Vibrato;
    Wobble Tremolo;
};

/// One sound of a recipe file, with its notation resolved to notes.
struct Recipe {
    std::string Name;
    std::vector<Note> Notes;
    float Length = 0;
    float Volume = 0.7f;
    float Reverb = 0;
    bool Loops = false;
    bool Stereo = false;
};

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view fileName);

}  // namespace vh::synth
