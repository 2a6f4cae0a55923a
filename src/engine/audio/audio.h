#pragma once

#include "engine/audio/audio_source.h"

namespace vh {

/// The sound of a run as a whole. Without a device everything keeps its timing, and nothing is heard.
class Audio {
public:
    /// The global volume, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    /// Whenever a source starts a clip, audible or not.
    static inline RunLocal<Event<Asset<Sound>, Ref<AudioSource>>> PlayedDispatcher;

    /// For the program to call once. Tells whether there is a device.
    static bool OpenDevice();
    static void RunFrame();
};

}  // namespace vh
