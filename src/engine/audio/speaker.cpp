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
/// Clips longer than this are music, whose samples are too large to keep.
constexpr float LongClip = 10;

ALint StateOf(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct Speaker::Connection {
    Connection(ALCdevice* device, const ALCint* attributes)
        : Device(device), Context(device ? alcCreateContext(device, attributes) : nullptr) {}
    ~Connection() {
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
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, MemoryRate, 0};
    auto link = std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<Speaker>(link->Context ? new Speaker(std::move(link)) : nullptr);
}

std::vector<std::int16_t> Speaker::Render(float seconds) {
    const auto count = static_cast<ALCsizei>(seconds * MemoryRate);
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(Link->Device, samples.data(), count);
    return samples;
}
#endif

Speaker::Speaker(std::unique_ptr<Connection> connection) : Link(std::move(connection)), Channels(ChannelCount) {
    alcMakeContextCurrent(Link->Context);
    alDistanceModel(AL_NONE);
    alGenSources(ChannelCount, Channels.data());
    Free = Channels;
    Ending.reserve(ChannelCount);
}

Speaker::~Speaker() {
    alDeleteSources(ChannelCount, Channels.data());
    for (const auto& [clip, decoded] : Buffers) alDeleteBuffers(1, &decoded.Buffer);
}

unsigned Speaker::BufferOf(const Asset<Sound>& clip) {
    Decoded& decoded = Buffers[clip.get()];
    if (!decoded.Clip) {
        decoded.Clip = clip;
        const std::vector<std::int16_t> samples = clip->Decode();
        alGenBuffers(1, &decoded.Buffer);
        alBufferData(decoded.Buffer, clip->IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    }
    return decoded.Buffer;
}

Speaker::Channel Speaker::Acquire(const Asset<Sound>& clip) {
    if (Free.empty()) return NoChannel;
    const Channel channel = Free.back();
    Free.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    return channel;
}

void Speaker::Start(Channel channel, float seconds) {
    alSourcef(channel, AL_SEC_OFFSET, seconds);
    alSourcePlay(channel);
}

void Speaker::Adjust(Channel channel, float gain, float pitch, float pan, bool loops) {
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    alSource3f(channel, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcei(channel, AL_LOOPING, loops);
}

void Speaker::Stop(Channel channel) {
    alSourceStop(channel);
    Release(channel);
}

void Speaker::Release(Channel channel) { Ending.push_back(channel); }

void Speaker::Tidy() {
    const auto finished = std::erase_if(Ending, [this](Channel channel) {
        if (StateOf(channel) == AL_PLAYING) return false;
        alSourcei(channel, AL_BUFFER, 0);
        Free.push_back(channel);
        return true;
    });
    if (finished == 0) return;
    std::erase_if(Buffers, [](const auto& entry) {
        const Decoded& decoded = entry.second;
        if (decoded.Clip->Length() < LongClip) return false;
        // The device refuses to delete a buffer that a channel still holds.
        alDeleteBuffers(1, &decoded.Buffer);
        return !alIsBuffer(decoded.Buffer);
    });
}

}  // namespace vh::audio
