/*
 * Passes the program's volume, device and frame calls on to the run's mixer, which holds all the
 * state behind them.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

namespace vh {

using namespace audio;

float Audio::Volume() { return Mixer::OfThisRun().Volume; }
void Audio::SetVolume(float volume) { Mixer::OfThisRun().Volume = Clamp01(volume); }

bool Audio::OpenDevice() {
    std::unique_ptr<Speaker>& device = Mixer::OfThisRun().Device;
    // A device that is already open is kept.
    if (!device) device = Speaker::Open();
    if (!device) Log::Info("There is no sound device; the game runs without sound.");
    return device != nullptr;
}

void Audio::RunFrame() { Mixer::OfThisRun().RunFrame(); }

}  // namespace vh
