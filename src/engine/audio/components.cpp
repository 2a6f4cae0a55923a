/*
 * Adds the listener and the source to the registry passed in.
 */
#include "engine/audio/audio.h"

namespace vh {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener>();
    registry.Add<AudioSource>();
}

}  // namespace vh
