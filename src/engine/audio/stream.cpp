/*
 * Plays a long clip through a few OpenAL buffers that are refilled in turn. Start fills and queues
 * them all, and Feed, called each frame, takes back the played ones and queues them again with the
 * next samples. When the clip is used up the queue drains and the channel stops, which IsSounding
 * tells the speaker.
 */
#include "engine/audio/stream.h"

#include <AL/al.h>

namespace vh::audio {
namespace {

ALint Ask(ALuint channel, ALenum what) {
    ALint value = 0;
    alGetSourcei(channel, what, &value);
    return value;
}

}  // namespace

void Upload(unsigned buffer, const Sound& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
}

bool IsSounding(unsigned channel) { return Ask(channel, AL_SOURCE_STATE) == AL_PLAYING; }

Stream::Stream(unsigned channel, Asset<Sound> clip) : Channel(channel), Clip(std::move(clip)), Reader(Clip->Bytes()) {
    alGenBuffers(static_cast<ALsizei>(Buffers.size()), Buffers.data());
}

Stream::~Stream() {
    Clear();
    alDeleteBuffers(static_cast<ALsizei>(Buffers.size()), Buffers.data());
}

void Stream::Clear() {
    alSourceStop(Channel);
    // Lets go of all queued buffers at once, which OpenAL allows only on a stopped source. They
    // can then be refilled or deleted.
    alSourcei(Channel, AL_BUFFER, 0);
}

void Stream::Start(float seconds) {
    Clear();
    Reader.Seek(seconds);
    for (const unsigned buffer : Buffers) Queue(buffer);
    alSourcePlay(Channel);
}

void Stream::Feed() {
    // A channel that ran dry while the game stalled has stopped, and counts all that it holds as played.
    const bool ranDry = !IsSounding(Channel);
    for (ALint played = Ask(Channel, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(Channel, 1, &buffer);
        Queue(buffer);
    }
    // An empty queue means that the clip has ended, and the channel stays stopped.
    if (ranDry && Ask(Channel, AL_BUFFERS_QUEUED) > 0) alSourcePlay(Channel);
}

void Stream::Queue(unsigned buffer) {
    std::size_t count = Reader.Read(Samples);
    if (count < Samples.size() && Loops) {
        // With room for 1000 values and 300 left, the other 700 come from the start, so the loop
        // has no gap.
        Reader.Seek(0);
        count += Reader.Read(std::span(Samples).subspan(count));
    }
    if (count == 0) return;
    Upload(buffer, *Clip, std::span(Samples).first(count));
    alSourceQueueBuffers(Channel, 1, &buffer);
}

}  // namespace vh::audio
