/*
 * Mixes the notes of a recipe into one list of samples for each channel. A note is rendered once
 * and added to the channels from its start on, with a gain for each side. Reverb, folding and
 * levelling follow, and their order matters: reverb makes the sound longer, folding lays that tail
 * over the start of a loop, and only then is the peak known.
 */
#include "sound_mix.h"

#include "sound_voices.h"

#include <algorithm>
#include <cmath>

namespace vh::synth {
namespace {

constexpr float ReverbTail = 2.5f;
constexpr float ReverbFeedback = 0.8f;
constexpr float ReverbDamping = 0.35f;
/// Vorbis overshoots a little, so even the loudest sound keeps this far from full scale.
constexpr float Headroom = 0.8f;
constexpr float Inaudible = 0.002f;

size_t SampleAt(float seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

/// Parallel damped echoes, smeared by all-pass stages; `spread` makes two channels differ.
void AddReverb(std::vector<float>& samples, float amount, size_t spread) {
    // The added silence gives the echoes of the last notes room to ring out.
    samples.resize(samples.size() + SampleAt(ReverbTail));
    std::vector<float> wet(samples.size());
    for (const size_t delay : {887u, 1009u, 1123u, 1237u, 1361u, 1499u}) {
        std::vector<float> line(delay + spread);
        float dull = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The slot still holds what was stored one line length ago. It has to be read as the
            // echo before the new sample and the damped feedback replace it.
            float& echo = line[i % line.size()];
            wet[i] += echo / 6;
            dull += (echo - dull) * (1 - ReverbDamping);
            echo = samples[i] + dull * ReverbFeedback;
        }
    }
    for (const size_t delay : {401u, 251u, 163u}) {
        std::vector<float> line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& stored = line[i % line.size()];
            const float fed = wet[i] + stored / 2;
            // A single 1 comes out as -0.5 at once and as 0.75 one line length later: it is
            // smeared in time, while all frequencies stay equally loud.
            wet[i] = stored - fed / 2;
            stored = fed;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += amount * wet[i];
}

void FoldTail(std::vector<float>& samples, size_t length) {
    // With a length of 100, sample 250 is added to sample 50, so a tail may wrap more than once. A
    // sound shorter than `length` is filled up with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalise(Channels& channels, float level) {
    // Starting above zero avoids a division by zero for silence and keeps a faint hiss from being
    // raised to full level. The channels share one peak, which preserves their balance.
    float peak = Inaudible;
    for (const auto& samples : channels)
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (auto& samples : channels)
        for (float& sample : samples) sample *= level / peak;
}

}  // namespace

Channels Mix(const Recipe& recipe) {
    Channels channels(recipe.Stereo ? 2 : 1);
    unsigned seed = 0;
    for (const Note& note : recipe.Notes) {
        // The seeds are 8, 16, 24 and so on by the note's place in the recipe, thus the same in
        // each build.
        const std::vector<float> played = RenderNote(note, seed += 8);
        const size_t start = SampleAt(note.Start);
        for (size_t side = 0; side < channels.size(); ++side) {
            std::vector<float>& samples = channels[side];
            // The squares of both gains add up to 2, so panning keeps the power: 0 gives 1 and 1,
            // while -1 gives 1.41 and 0. A `Pan` beyond -1 to 1 would take the root of a negative
            // number.
            const float gain = recipe.Stereo ? std::sqrt(1 + (side == 0 ? -note.Pan : note.Pan)) : 1;
            samples.resize(std::max(samples.size(), start + played.size()));
            for (size_t i = 0; i < played.size(); ++i) samples[start + i] += gain * played[i];
        }
    }
    for (size_t side = 0; side < channels.size(); ++side) {
        // The second channel's lines are 19 samples longer, such as 906 instead of 887.
        if (recipe.Reverb > 0) AddReverb(channels[side], recipe.Reverb, side * 19);
        // A length of at least one sample keeps the modulo in `FoldTail` from dividing by zero.
        if (recipe.Loops) FoldTail(channels[side], std::max<size_t>(SampleAt(recipe.Length), 1));
    }
    Normalise(channels, recipe.Volume * Headroom);
    if (!recipe.Loops)
        while (channels[0].size() > 1 && std::abs(channels[0].back()) < Inaudible) channels[0].pop_back();
    return channels;
}

}  // namespace vh::synth
