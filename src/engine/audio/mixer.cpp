/*
 * Keeps a clock for each playback, whether or not a device plays it. In each frame a playback is
 * first voiced, which borrows, adjusts or gives up a channel, and then advanced; those that have
 * ended or lost their source are dropped after the loop. A playback without a channel keeps its
 * time, so it can come in at the right place later.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"

namespace vh::audio {
namespace {

constexpr float LowestPitch = 0.1f, HighestPitch = 4;
/// A source this far to the side is panned as far as any is.
constexpr float PanDistance = 12;
constexpr float WidestPan = 0.6f;
/// More copies of a one-shot that start together would only add up to a bang.
constexpr int MostAlikeInAFrame = 2;

RunLocal<Mixer> TheMixer;

// Advance and Voice both use this, which keeps clock and device in step. The lower bound makes
// time move on even at a pitch of 0 or less.
float PitchOf(const Playback& playback) {
    return std::min(HighestPitch, std::max(LowestPitch, playback.Source->Pitch));
}

}  // namespace

Mixer& Mixer::OfThisRun() { return *TheMixer; }

void Mixer::Start(Playback playback) {
    // A time of 0 marks a playback that no frame has advanced yet. Of three equal one-shots in a
    // frame, the third gets volume 0: it takes no channel, but is still timed and announced.
    const auto isAlike = [&](const Playback& other) { return other.Clip == playback.Clip && other.Time == 0; };
    if (!playback.IsMain && std::count_if(Playing.begin(), Playing.end(), isAlike) >= MostAlikeInAFrame) {
        playback.VolumeScale = 0;
    }
    Playing.push_back(playback);
    Audio::PlayedDispatcher->Raise(playback.Clip, playback.Source);
}

void Mixer::StopMain(const AudioSource& source) {
    if (Playback* const main = MainOf(source)) {
        Silence(*main);
        Playing.erase(Playing.begin() + (main - Playing.data()));
    }
}

void Mixer::StopAll(const AudioSource& source) {
    for (Playback& playback : Playing) {
        if (playback.Source.Pointer() != &source) continue;
        Silence(playback);
        // The entry stays until RunFrame erases it; with no source, MainOf and IsPlaying no longer
        // find it.
        playback.Source = nullptr;
    }
}

Playback* Mixer::MainOf(const AudioSource& source) {
    return FindIf(Playing, [&](const Playback& each) { return each.IsMain && each.Source.Pointer() == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return AnyOf(Playing, [&](const Playback& each) { return each.Source.Pointer() == &source; });
}

void Mixer::RunFrame() {
    for (Playback& playback : Playing) {
        if (playback.Source && Device && playback.Time < playback.Clip->Length()) Voice(playback);
        if (playback.Source && Advance(playback)) continue;
        // A clip that ran out by the clock keeps its channel until the device has played the rest.
        // One whose source is gone is cut off instead.
        if (playback.Source && playback.Channel != Speaker::NoChannel) {
            Device->Release(playback.Channel);
        } else {
            Silence(playback);
        }
        playback.Source = nullptr;
    }
    std::erase_if(Playing, [](const Playback& each) { return !each.Source; });
    if (Device) Device->RunFrame();
}

bool Mixer::Advance(Playback& playback) {
    playback.Time += Time::FrameLength * PitchOf(playback);
    // In a clip of 2 seconds, 2.03 becomes 0.03, so a looping playback does not end here.
    if (playback.Loops()) playback.Time = std::fmod(playback.Time, playback.Clip->Length());
    return playback.Time < playback.Clip->Length();
}

void Mixer::Voice(Playback& playback) {
    const AudioSource& source = *playback.Source;
    float reach = 1, pan = 0;
    if (source.Spatial > 0 && !Listeners.empty()) {
        const Vec3 offset = source.Position() - Listeners.back()->Position();
        // With distances 4 and 20, a source 12 away has a reach of 0.5 at Spatial 1, and 0.75 at
        // Spatial 0.5.
        reach = Lerp(1.0f, 1 - InverseLerp(source.MinDistance, source.MaxDistance, Length(offset)), source.Spatial);
        pan = std::clamp(offset.x / PanDistance, -1.0f, 1.0f) * WidestPan * Clamp01(source.Spatial);
    }
    // The source's own volume is left out, so a source turned down to 0 keeps its channel.
    if (reach * playback.VolumeScale * Volume <= 0) return Silence(playback);

    if (playback.Channel == Speaker::NoChannel) playback.Channel = Device->Acquire(playback.Clip);
    // NeedsStart stays set, so each later frame tries again and starts at the time reached by
    // then.
    if (playback.Channel == Speaker::NoChannel) return;
    const float gain = Clamp01(reach * playback.VolumeScale * Volume * source.Volume());
    // This comes before Start because a stream reads its loop flag while filling its first
    // buffers.
    Device->Adjust(playback.Channel, gain, PitchOf(playback), pan, playback.Loops());
    if (std::exchange(playback.NeedsStart, false)) Device->Start(playback.Channel, static_cast<float>(playback.Time));
}

void Mixer::Silence(Playback& playback) {
    if (playback.Channel != Speaker::NoChannel) Device->Stop(std::exchange(playback.Channel, Speaker::NoChannel));
    playback.NeedsStart = true;
}

}  // namespace vh::audio
