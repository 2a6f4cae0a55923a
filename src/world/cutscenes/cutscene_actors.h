#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerFrontBackController;

/// Lets a timeline turn a paper doll to the viewer or away: the timeline keys `FacingDir` (0 front, 1 back), and the
/// doll's sprites follow the change.
class PlayerCutSceneFrontBackController final : public Component {
public:
    void Describe(Members& members) override;

    std::int32_t FacingDir = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    std::int32_t FacingDirLastFrame = 0;
    Ref<PlayerFrontBackController> FBController;
};

/// The signals of the hero's figure in the last scene: its steps, its lunge and the blows on the shard machine.
class PlayerEndCutsceneSignalReceiver final : public Component {
public:
    /// Plays a state of the figure; only walking moves the legs.
    void ChangeState(const std::string& stateName);
    void PlayFootStepSound();
    /// The lunge is all in the figure's own animation.
    void WeaponLungeForward() {}
    void StartShakeShard();

    void Describe(Members& members) override;

    Asset<Sound> FootStep_sound, ShardMachineHit_sound;
    Ref<Object> ShardHolder;

private:
    void ShakeShard();
    void PlayOnce(const Asset<Sound>& clip);
};

}  // namespace vh
