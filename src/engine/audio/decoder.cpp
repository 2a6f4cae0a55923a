#include "engine/audio/decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

#include "engine/base/error.h"

namespace vh::audio {

Decoder::Decoder(std::string_view bytes)
    : State(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   nullptr, nullptr)) {
    if (!State) throw GameError("This is not an Ogg Vorbis sound.");
}

Decoder::~Decoder() { stb_vorbis_close(State); }

int Decoder::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(State).sample_rate); }
int Decoder::ChannelCount() const { return std::min(stb_vorbis_get_info(State).channels, 2); }
std::size_t Decoder::SampleCount() const { return stb_vorbis_stream_length_in_samples(State); }

void Decoder::Seek(float seconds) {
    const auto sample = static_cast<unsigned>(seconds * static_cast<float>(SampleRate()));
    if (sample == 0 || !stb_vorbis_seek(State, sample)) stb_vorbis_seek_start(State);
}

std::size_t Decoder::Read(std::span<std::int16_t> samples) {
    const int channels = ChannelCount(), room = static_cast<int>(samples.size());
    const int frames = stb_vorbis_get_samples_short_interleaved(State, channels, samples.data(), room);
    return static_cast<std::size_t>(channels) * static_cast<std::size_t>(frames);
}

}  // namespace vh::audio
