#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace vh {

/// The area's music. It goes on where the last area's left off when both play the same clip, and is silent while the
/// player has switched music off.
class CarryOverMusicLoop final : public Component {
public:
    static bool MusicOn() { return !*MusicOff; }
    /// Plays or stops the music of the scene, and is remembered for every later one.
    static void SetMusicOn(bool on);

    /// Where the area's music plays: the audio source of the main camera, if it has one.
    static Ref<AudioSource> MusicSource();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    static constexpr float UnderWaterPitch = 0.8f;

    static inline RunLocal<std::string> LastMusicName;
    static inline RunLocal<float> LastMusicTimePosition;
    /// Kept the other way round, since run storage starts out false.
    static inline RunLocal<bool> MusicOff;

    Ref<AudioSource> TheMusicSource;
    Ref<Collider> P1Collider;
};

}  // namespace vh
