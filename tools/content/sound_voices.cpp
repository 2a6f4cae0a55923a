/*
 * Renders single notes as mono samples by adding up the oscillators of a voice and passing the sum
 * through optional formant and low-pass filters. Control values such as pitch, cut-off and
 * loudness are computed once per block, while oscillators and filters advance with each sample and
 * keep their state from block to block. An oscillator or filter therefore has to be tuned before
 * it is run. A note's start and pan are not applied here: the samples begin at the note's own time
 * zero.
 */
#include "sound_voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vh::synth {
namespace {

using enum Wave;

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float SampleTime = 1.0f / SampleRate;
// 14400 Hz, kept below half the sample rate, where the tangent in Filter::Tune would grow without
// bound.
constexpr float HighestPitch = 0.45f * SampleRate;
// Per second: after a tenth of a second about 3% of the thump is left.
constexpr float ThumpDecay = 35;
/// Pitches, filters and envelopes change slowly enough to be worked out once for this many samples.
constexpr size_t BlockSize = 16;

// clang-format off
const Voice Voices[] = {
    {"sine", {{Sine}}}, {"triangle", {{Triangle}}}, {"square", {{Square, 1, 0.6f}}}, {"saw", {{Saw, 1, 0.8f}}},
    {"noise", {{Rumble}}}, {"hiss", {{Hiss}}},
    {"flute", {{Sine}, {Sine, 2, 0.22f}, {Sine, 3, 0.09f}, {Hiss, 2, 0.05f, 6}}, 0.04f, 0.1f, 0, {5, 0.1f}},
    {"reed", {{Square, 1, 0.6f}, {Saw, 1.002f, 0.25f}}, 0.03f, 0.08f, 3, {5, 0.06f}},
    {"horn", {{Saw, 1, 0.8f, 0.4f}, {Saw, 1.003f, 0.4f, 0.4f}}, 0.04f, 0.12f, 3, {5.5f, 0.05f}},
    {"strings", {{Saw, 0.997f, 0.4f}, {Saw, 1, 0.4f}, {Saw, 1.004f, 0.4f}}, 0.25f, 0.5f, 4, {4.5f, 0.05f}},
    {"harp", {{Sine, 1, 1, 3}, {Sine, 2, 0.45f, 5}, {Sine, 3, 0.2f, 8}, {Sine, 4, 0.1f, 12}}, 0.003f, 0.7f},
    {"lute", {{Triangle, 1, 0.9f, 5}, {Saw, 1.002f, 0.5f, 10}}, 0.002f, 0.2f, 7},
    {"piano", {{Sine, 1, 1, 1.6f}, {Sine, 2.001f, 0.5f, 2.4f}, {Sine, 3.004f, 0.2f, 3.5f}, {Sine, 4.01f, 0.12f, 5},
               {Sine, 5.02f, 0.06f, 8}}, 0.003f, 0.3f},
    {"marimba", {{Sine, 1, 1, 7}, {Sine, 4, 0.3f, 22}, {Sine, 9.9f, 0.06f, 50}}, 0.002f, 0.25f},
    {"bell", {{Sine, 1, 1, 3}, {Sine, 2, 0.3f, 4}, {Sine, 3.01f, 0.15f, 7}, {Sine, 5.4f, 0.08f, 12}}, 0.002f, 0.7f},
    {"metal", {{Sine, 1, 0.7f, 9}, {Sine, 1.59f, 0.5f, 12}, {Sine, 2.76f, 0.4f, 15}, {Sine, 4.07f, 0.3f, 22}}, 0.001f, 0.2f},
    {"bass", {{Sine, 1, 1, 1.5f}, {Sine, 2, 0.45f, 3}, {Sine, 3, 0.2f, 5}}, 0.006f, 0.08f},
    {"kick", {{Sine, 0.55f, 1.3f, 14}}, 0.001f, 0.1f, 0, {}, 2},
    {"tom", {{Sine, 1, 1, 9}, {Sine, 1.6f, 0.3f, 16}, {Rumble, 8, 0.3f, 40}}, 0.001f, 0.2f, 0, {}, 0.6f},
    {"snare", {{Sine, 1.8f, 0.5f, 30}, {Hiss, 30, 0.9f, 20}}, 0.001f, 0.1f, 0, {}, 0.4f},
    {"hat", {{Hiss, 80, 0.7f, 55}}, 0.001f, 0.04f},
    {"cymbal", {{Hiss, 60, 0.6f, 4}, {Hiss, 100, 0.5f, 6}}, 0.002f, 0.7f},
};
// clang-format on

/// A two-pole state-variable filter that stays stable while its cut-off moves.
class Filter {
public:
    // Changes only the coefficients and leaves the state alone, so the cut-off can move in the
    // middle of a note. Lower damping gives a sharper resonance; the band output peaks at 1 /
    // damping.
    void Tune(float hertz, float damping) {
        G = std::tan(Tau / 2 * std::min(hertz, HighestPitch) * SampleTime);
        Scale = 1 / (1 + G * (G + damping));
    }
    void Feed(float input) {
        Band = Scale * (First + G * (input - Second));
        Low = Second + G * Band;
        // First and Second carry the two integrators over to the next sample, so they are updated
        // only after both outputs are known.
        First = 2 * Band - First;
        Second = 2 * Low - Second;
    }

    float Low = 0, Band = 0;

private:
    float G = 0, Scale = 0, First = 0, Second = 0;
};

/// The running state of one partial.
class Oscillator {
public:
    // Multiplying by a large odd number spreads neighbouring seeds far apart; unsigned overflow
    // simply wraps.
    Oscillator(const Partial& partial, unsigned seed) : Shape(partial), Noise(seed * 2654435761u + 1) {}

    void Tune(float pitch, float time) {
        const float hertz = pitch * Shape.Ratio;
        // Cycles per sample: 440 Hz gives 0.01375.
        Step = hertz * SampleTime;
        Gain = Shape.Gain * std::exp(-Shape.Decay * time);
        if (Shape.Shape == Rumble || Shape.Shape == Hiss) {
            // For noise, the pitch times the ratio sets the filter's frequency instead of a
            // wave's.
            Band.Tune(hertz, Shape.Shape == Rumble ? 1.4f : 0.8f);
            // A narrow band holds less of the noise; this keeps all bands about equally loud.
            Gain *= 0.45f / std::sqrt(std::min(Step, 0.25f));
        } else if (hertz > HighestPitch) {
            // A partial too high for the sample rate is muted rather than folded back as a false
            // tone. It returns if a later block brings the pitch down.
            Gain = Step = 0;
        }
    }

    float Next() {
        Phase += Step;
        // Drops whole cycles, which keeps the phase from 0 up to but not including 1.
        Phase -= static_cast<float>(static_cast<int>(Phase));
        switch (Shape.Shape) {
            case Sine: return Gain * std::sin(Tau * Phase);
            case Triangle: return Gain * (1 - 4 * std::abs(Phase - 0.5f));
            // Two saw teeth half a cycle apart cancel to a square: at phase 0.25 this is -0.5 -
            // 0.5 = -1, at 0.75 it is 1. Both edges inherit the rounding in Ramp.
            case Square: return Gain * (Ramp(Phase) - Ramp(Phase < 0.5f ? Phase + 0.5f : Phase - 0.5f));
            case Saw: return Gain * Ramp(Phase);
            case Rumble:
            case Hiss: break;
        }
        Noise = Noise * 1664525u + 1013904223u;
        // Takes the upper 24 bits, since the low bits of such a generator repeat quickly, and maps
        // them to -1 up to just below 1.
        Band.Feed(static_cast<float>(Noise >> 8) / (1 << 23) - 1);
        return Gain * (Shape.Shape == Rumble ? Band.Low : Band.Band);
    }

private:
    /// A saw tooth whose jump is rounded over two samples, which keeps it from aliasing.
    float Ramp(float phase) const {
        float value = 2 * phase - 1;
        // Both corrections reach 1 at the jump, so the two sides meet at zero. With a step of
        // 0.01, phase 0.005 gives -0.99 + 0.25 = -0.74.
        if (phase < Step)
            value += (1 - phase / Step) * (1 - phase / Step);
        else if (phase > 1 - Step)
            value -= (1 + (phase - 1) / Step) * (1 + (phase - 1) / Step);
        return value;
    }

    Partial Shape;
    unsigned Noise;
    Filter Band;
    float Phase = 0, Step = 0, Gain = 0;
};

// Moves by equal ratios, so a glide sounds even: halfway from 200 to 800 is 400. The glide must
// not be empty. Progress beyond 1 holds the last value, which covers the release.
float Sample(const Glide& glide, float progress) {
    const float place = std::min(progress, 1.0f) * static_cast<float>(glide.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= glide.size()) return glide.back();
    return glide[index] * std::pow(glide[index + 1] / glide[index], place - static_cast<float>(index));
}

float Swing(Wobble wobble, float time) { return wobble.Depth * std::sin(Tau * wobble.Rate * time); }

// Vibrato depths are in semitones, and those of the note and its voice add up. A thump of 2 starts
// the note at three times its pitch.
float PitchAt(const Note& note, float time) {
    const float semitones = Swing(note.Vibrato, time) + Swing(note.Timbre->Vibrato, time);
    const float thump = 1 + note.Timbre->Thump * std::exp(-ThumpDecay * time);
    return Sample(note.Pitch, time / note.Length) * std::exp2(semitones / 12) * thump;
}

float LoudnessAt(const Note& note, float time) {
    const float end = note.Length + note.Timbre->Release;
    // A voice with a release fades only after the note's length, so 'hold' has no effect on it.
    // Others fade once attack and hold are over; the 95% cap keeps the divisor below above zero.
    const float fadeStart = note.Timbre->Release > 0 ? note.Length : std::min(note.Attack + note.Hold, 0.95f * end);
    const float fade = std::clamp((end - time) / (end - fadeStart), 0.0f, 1.0f);
    // The lower bound of one sample avoids dividing by zero when there is no attack.
    const float rise = std::min(time / std::max(note.Attack, SampleTime), 1.0f);
    // Tremolo only takes loudness away: a depth of 0.8 swings between 1 and 0.2 times the gain.
    return note.Gain * rise * fade * fade * (1 - (note.Tremolo.Depth + Swing(note.Tremolo, time)) / 2);
}

}  // namespace

const Voice& FindVoice(std::string_view name) {
    for (const Voice& voice : Voices)
        if (voice.Name == name) return voice;
    throw std::runtime_error("unknown voice '" + std::string(name) + "'");
}

std::vector<float> RenderNote(const Note& note, unsigned seed) {
    const Voice& voice = *note.Timbre;
    std::vector<Oscillator> oscillators;
    // Each partial gets its own seed, so two noise partials of one voice do not run in step.
    for (const Partial& partial : voice.Partials) oscillators.emplace_back(partial, seed++);
    // Rounds up to whole blocks, with one to spare when the length fits exactly: 3200 samples
    // become 201 blocks. The fade has reached zero by the end, so the surplus is silent.
    const auto blocks = static_cast<size_t>((note.Length + voice.Release) * SampleRate) / BlockSize + 1;
    std::vector<float> samples(blocks * BlockSize);
    const bool dulled = !note.Lowpass.empty() || voice.Brightness > 0;
    Filter lowpass, formant;

    for (size_t start = 0; start < samples.size(); start += BlockSize) {
        const float time = static_cast<float>(start) * SampleTime;
        const float pitch = PitchAt(note, time);
        for (Oscillator& oscillator : oscillators) oscillator.Tune(pitch, time);
        if (dulled)
            lowpass.Tune(note.Lowpass.empty() ? pitch * voice.Brightness : Sample(note.Lowpass, time / note.Length),
                         1.3f);
        if (!note.Formant.empty()) formant.Tune(Sample(note.Formant, time / note.Length), 0.3f);
        const float loudness = LoudnessAt(note, time);
        // Loudness runs in a straight line to its value at the next block, because a step every 16
        // samples would be audible.
        const float slope = (LoudnessAt(note, time + BlockSize * SampleTime) - loudness) / BlockSize;

        for (size_t i = 0; i < BlockSize; ++i) {
            float value = 0;
            for (Oscillator& oscillator : oscillators) value += oscillator.Next();
            if (!note.Formant.empty()) {
                formant.Feed(value);
                value = 0.7f * formant.Band + 0.2f * formant.Low;
            }
            if (dulled) {
                lowpass.Feed(value);
                value = lowpass.Low;
            }
            samples[start + i] = value * (loudness + slope * static_cast<float>(i));
        }
    }
    return samples;
}

}  // namespace vh::synth
