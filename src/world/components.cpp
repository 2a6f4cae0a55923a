#include "engine/scene/component.h"
#include "world/camera/camera_auto_adjust_size.h"
#include "world/camera/camera_follow_object.h"
#include "world/effects/turn_color.h"
#include "world/sound/carry_over_music_loop.h"
#include "world/sound/change_music_on_trigger.h"
#include "world/sound/music_reducer.h"
#include "world/sound/sound_trigger.h"

namespace vh {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<CameraAutoAdjustSize>();
    registry.Add<CameraFollowObject>();
    registry.Add<CameraTweenIn>();
    registry.Add<CarryOverMusicLoop>();
    registry.Add<ChangeMusicOnTrigger>();
    registry.Add<FadeMusicTrigger>();
    registry.Add<MusicReducer>();
    registry.Add<OneShotPlayer>();
    registry.Add<RandomizeAudioSource>();
    registry.Add<RandomizeAudioSourceStart>();
    registry.Add<SoundMaterial>();
    registry.Add<SoundTrigger>();
    registry.Add<TurnColor>();
}

}  // namespace vh
