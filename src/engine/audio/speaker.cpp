/*
 * Plays clips through OpenAL on a fixed set of sources, called channels here. A channel moves from
 * Free to its user through Acquire, then by Stop or Release to Ending, and RunFrame returns it to
 * Free once it is silent. Short clips share one decoded buffer per sound, while long ones get a
 * Stream of their own for as long as they hold the channel.
 */
#include "engine/audio/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/base/math.h"

#ifndef __EMSCRIPTEN__
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#endif

namespace vh::audio {
namespace {

constexpr int ChannelCount = 48;
constexpr int MemoryRate = 32000;
/// Clips longer than this are streamed; shorter ones are decoded once and kept.
constexpr float LongClip = 4;

}  // namespace

// Owns the device and its context. Either may be null after a failed open, and the destructor
// still closes whatever was made.
struct Speaker::Connection {
    Connection(ALCdevice* device, const ALCint* attributes)
        : Device(device), Context(device ? alcCreateContext(device, attributes) : nullptr) {}
    ~Connection() {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Device) alcCloseDevice(Device);
    }

    ALCdevice* Device;
    ALCcontext* Context;
};

std::unique_ptr<Speaker> Speaker::Open() {
    auto link = std::make_unique<Connection>(alcOpenDevice(nullptr), nullptr);
    return std::unique_ptr<Speaker>(link->Context ? new Speaker(std::move(link)) : nullptr);
}

#ifdef __EMSCRIPTEN__
std::unique_ptr<Speaker> Speaker::OpenInMemory() { return nullptr; }
std::vector<std::int16_t> Speaker::Render(float) { return {}; }
#else
std::unique_ptr<Speaker> Speaker::OpenInMemory() {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_SHORT_SOFT,           ALC_FREQUENCY,   MemoryRate,
                             ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    auto link = std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<Speaker>(link->Context ? new Speaker(std::move(link)) : nullptr);
}

std::vector<std::int16_t> Speaker::Render(float seconds) {
    const auto count = static_cast<ALCsizei>(seconds * MemoryRate);
    // Each frame has a left and a right value: half a second is 16000 frames and 32000 values.
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(Link->Device, samples.data(), count);
    return samples;
}
#endif

Speaker::Speaker(std::unique_ptr<Connection> connection) : Link(std::move(connection)), Channels(ChannelCount) {
    // The OpenAL calls below act on the current context, so this comes first.
    alcMakeContextCurrent(Link->Context);
    // The mixer has already worked distance into the gain.
    alDistanceModel(AL_NONE);
    alGenSources(ChannelCount, Channels.data());
    Free = Channels;
    Ending.reserve(ChannelCount);
}

Speaker::~Speaker() {
    // Streams detach and delete their own buffers and need live channels for it. The shared
    // buffers go last, because OpenAL refuses to delete one that a source still holds.
    Streams.clear();
    alDeleteSources(ChannelCount, Channels.data());
    for (const auto& [clip, decoded] : Buffers) alDeleteBuffers(1, &decoded.Buffer);
}

unsigned Speaker::BufferOf(const Asset<Sound>& clip) {
    Decoded& decoded = Buffers[clip.get()];
    if (!decoded.Clip) {
        // Holding the clip keeps its address from being reused by another sound, which would then
        // find the wrong buffer under this key.
        decoded.Clip = clip;
        alGenBuffers(1, &decoded.Buffer);
        Upload(decoded.Buffer, *clip, clip->Decode());
    }
    return decoded.Buffer;
}

Speaker::Channel Speaker::Acquire(const Asset<Sound>& clip) {
    if (Free.empty()) return NoChannel;
    const Channel channel = Free.back();
    Free.pop_back();
    // A clip of exactly 4 seconds is still decoded whole.
    if (clip->Length() > LongClip) {
        Streams.try_emplace(channel, channel, clip);
    } else {
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    }
    return channel;
}

void Speaker::Start(Channel channel, float seconds) {
    if (const auto stream = Streams.find(channel); stream != Streams.end()) return stream->second.Start(seconds);
    alSourcef(channel, AL_SEC_OFFSET, seconds);
    alSourcePlay(channel);
}

void Speaker::Adjust(Channel channel, float gain, float pitch, float pan, bool loops) {
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    // The point lies at distance 1 in front of the listener: a pan of 0.6 gives x = 0.6 and z =
    // -0.8.
    alSource3f(channel, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    const auto stream = Streams.find(channel);
    if (stream != Streams.end()) stream->second.Loops = loops;
    // OpenAL counts no buffer of a looping source as processed, so a stream would never be
    // refilled; it wraps round by itself in Queue.
    alSourcei(channel, AL_LOOPING, loops && stream == Streams.end());
}

void Speaker::Stop(Channel channel) {
    Streams.erase(channel);
    alSourceStop(channel);
    Release(channel);
}

void Speaker::Release(Channel channel) { Ending.push_back(channel); }

void Speaker::RunFrame() {
    // Feeding comes first, so that a stream that merely ran dry plays again before the check below
    // could take it for finished.
    for (auto& [channel, stream] : Streams) stream.Feed();
    std::erase_if(Ending, [this](Channel channel) {
        if (IsSounding(channel)) return false;
        Streams.erase(channel);
        // Detaches the shared buffer, so the next clip finds the channel empty.
        alSourcei(channel, AL_BUFFER, 0);
        Free.push_back(channel);
        return true;
    });
}

}  // namespace vh::audio
