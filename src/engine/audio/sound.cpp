/*
 * Loads a clip by reading its file whole and measuring it, without decoding. The compressed bytes
 * stay in the Sound, and Decode unpacks them anew on each call.
 */
#include "engine/audio/sound.h"

#include <algorithm>

#include "engine/audio/decoder.h"
#include "engine/base/files.h"

namespace vh {

Asset<Sound> Sound::Load(const AssetEntry& entry) {
    auto sound = std::make_shared<Sound>();
    sound->m_Name = entry.Address;
    try {
        sound->m_Bytes = ReadFile(entry.File);
        const audio::Decoder::Facts facts = audio::Decoder::Measure(sound->m_Bytes);
        sound->m_SampleRate = facts.SampleRate;
        sound->ChannelCount = std::min(facts.Channels, 2);
        sound->SampleCount = facts.SampleCount;
    } catch (const GameError& error) {
        entry.Source.Fail(error.what());
    }
    // The mixer wraps looping time by the clip's length, which must therefore be above 0.
    if (sound->m_SampleRate <= 0 || sound->SampleCount == 0) entry.Source.Fail("The sound is empty.");
    return sound;
}

std::vector<std::int16_t> Sound::Decode() const {
    // For 1000 samples in stereo this is 2000 values; any that the decoder does not fill stay
    // silent.
    std::vector<std::int16_t> samples(SampleCount * static_cast<std::size_t>(ChannelCount));
    audio::Decoder(m_Bytes).Read(samples);
    return samples;
}

}  // namespace vh
