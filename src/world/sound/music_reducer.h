#pragma once

#include "engine/audio/audio_source.h"

namespace vh {

/// Quiets the area's music as the local player nears this sound, so that the two do not fight; silent inside the
/// source's minimum distance, unchanged beyond its maximum.
class MusicReducer final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Ref<AudioSource> TheAudio, MainMusic_audio;
    float OriginalMusicVolume = 1;
};

}  // namespace vh
