#pragma once

#include "sound_recipe.h"

namespace vh::synth {

constexpr int SampleRate = 32000;

enum class Wave { Sine, Triangle, Square, Saw, Rumble, Hiss };

/// One oscillator of a voice.
struct Partial {
    Wave Shape = Wave::Sine;
    float Ratio = 1;
    float Gain = 1;
    /// Loudness falls by a factor of e this many times a second.
    float Decay = 0;
};

/// A plain wave or an instrument.
struct Voice {
    std::string_view Name;
    std::vector<Partial> Partials;
    float Attack = 0.003f;
    /// Seconds that an instrument rings on after its note. A plain wave has none and fades within the note.
    float Release = 0;
    /// Low-pass cut-off in multiples of the pitch; 0 for none.
    float Brightness = 0;
    Wobble Vibrato = {};
    /// The pitch starts this many times too high and drops at once, as a drum skin's does.
    float Thump = 0;
};

const Voice& FindVoice(std::string_view name);

/// The samples of one note, release included. `seed` makes its noise repeatable.
std::vector<float> RenderNote(const Note& note, unsigned seed);

}  // namespace vh::synth
