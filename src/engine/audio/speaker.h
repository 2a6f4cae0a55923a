#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/stream.h"

namespace vh::audio {

/// The sound device: a fixed number of channels, each playing one clip. It keeps no time that the game could see.
class Speaker {
public:
    using Channel = unsigned;
    static constexpr Channel NoChannel = 0;

    /// Null when there is no device.
    static std::unique_ptr<Speaker> Open();
    /// A device that plays into `Render`; null where the platform has none.
    static std::unique_ptr<Speaker> OpenInMemory();
    ~Speaker();

    /// Reserves a channel for the clip; `NoChannel` when all are busy.
    Channel Acquire(const Asset<Sound>& clip);
    void Start(Channel channel, float seconds);
    /// `pan` runs from -1 (left) to 1.
    void Adjust(Channel channel, float gain, float pitch, float pan, bool loops);
    void Stop(Channel channel);
    /// Gives the channel back once its clip has run out, which a device does a little later than the game's clock.
    void Release(Channel channel);
    /// Feeds the streams and takes back finished channels.
    void RunFrame();

    /// The next samples of an in-memory device, left and right in turn.
    std::vector<std::int16_t> Render(float seconds);

private:
    struct Decoded {
        Asset<Sound> Clip;
        unsigned Buffer = 0;
    };

    struct Connection;

    explicit Speaker(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const Asset<Sound>& clip);

    std::unique_ptr<Connection> Link;
    std::vector<Channel> Channels, Free, Ending;
    std::map<const Sound*, Decoded> Buffers;
    std::map<Channel, Stream> Streams;
};

}  // namespace vh::audio
