#include "engine/audio/sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/files.h"

namespace vh {
namespace {

constexpr std::size_t MostSamples = 48000 * 60 * 15;

auto OpenDecoder(const std::string& bytes) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    return std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>(
        stb_vorbis_open_memory(data, static_cast<int>(bytes.size()), nullptr, nullptr), &stb_vorbis_close);
}

}  // namespace

Asset<Sound> Sound::Load(const AssetEntry& entry) {
    auto sound = std::make_shared<Sound>();
    sound->m_Name = entry.Address;
    sound->Bytes = ReadFile(entry.File);
    const auto decoder = OpenDecoder(sound->Bytes);
    if (!decoder) entry.Source.Fail("This is not an Ogg Vorbis sound.");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    sound->m_SampleRate = static_cast<int>(info.sample_rate);
    sound->ChannelCount = std::min(info.channels, 2);
    sound->SampleCount = stb_vorbis_stream_length_in_samples(decoder.get());
    if (sound->m_SampleRate <= 0 || sound->SampleCount == 0 || sound->SampleCount > MostSamples) {
        entry.Source.Fail("The sound is empty or too long.");
    }
    return sound;
}

std::vector<std::int16_t> Sound::Decode() const {
    std::vector<std::int16_t> samples(SampleCount * static_cast<std::size_t>(ChannelCount));
    if (const auto decoder = OpenDecoder(Bytes)) {
        stb_vorbis_get_samples_short_interleaved(decoder.get(), ChannelCount, samples.data(),
                                                 static_cast<int>(samples.size()));
    }
    return samples;
}

}  // namespace vh
