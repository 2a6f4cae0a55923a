#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace vh::audio {

/// Reads samples out of Ogg Vorbis bytes, which must outlive it.
class Decoder {
public:
    struct Facts {
        int SampleRate = 0;
        /// As the file has them.
        int Channels = 0;
        /// In each channel; 0 where the file does not tell.
        std::size_t SampleCount = 0;
    };

    /// Reads the facts from the first and last pages alone, which is far quicker than making a decoder. Throws when
    /// the bytes do not begin as a sound.
    static Facts Measure(std::string_view bytes);

    /// Throws when the bytes are no sound.
    explicit Decoder(std::string_view bytes);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int SampleRate() const;
    /// 1 or 2; more are mixed down.
    int ChannelCount() const;
    /// In each channel.
    std::size_t SampleCount() const;

    void Seek(float seconds);
    /// Fills as much as it can, left and right in turn, and tells how much that was.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    stb_vorbis* State;
};

}  // namespace vh::audio
