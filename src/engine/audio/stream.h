#pragma once

#include <array>

#include "engine/audio/decoder.h"
#include "engine/audio/sound.h"

namespace vh::audio {

/// Feeds a long clip to a channel a little at a time, since decoding a whole tune would stall the game.
class Stream {
public:
    Stream(unsigned channel, Asset<Sound> clip);
    ~Stream();

    void Start(float seconds);
    /// Replaces what has been played.
    void Feed();

    bool Loops = false;

private:
    void Clear();
    void Queue(unsigned buffer);

    unsigned Channel;
    Asset<Sound> Clip;
    Decoder Reader;
    std::array<unsigned, 6> Buffers{};
    std::array<std::int16_t, 16384> Samples{};
};

/// Fills one of the device's buffers with samples in the clip's format.
void Upload(unsigned buffer, const Sound& clip, std::span<const std::int16_t> samples);
bool IsSounding(unsigned channel);

}  // namespace vh::audio
