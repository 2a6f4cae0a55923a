#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerCosmetics;

/// Receives the signals of a cutscene's timeline: a pause until the dialogue in the scene resumes it, and the end.
class BasicTimelineCalls : public Component {
public:
    /// Stops the timeline player on this object; the dialogue action that continues the timeline lets it run on.
    void PauseTimeline();
    /// Goes back to the area that the player left for the cutscene.
    void EndCutScene();

    void Describe(Members& members) override;
};

/// Dresses the actors of a flashback as the local player: his older self looks like him, and his family shares his
/// skin.
class CutScene final : public BasicTimelineCalls {
public:
    void Describe(Members& members) override;

    Ref<PlayerCosmetics> OldYou;
    /// Each may be absent from a scene.
    Ref<PlayerCosmetics> Father, Mother, Brother;
    /// Whether the older self also wears the player's clothes and weapons.
    bool SetYourEquipment = false;

private:
    void OnStart() override;
};

/// The story's last scene, in which the shard bursts.
class EndCutScene final : public BasicTimelineCalls {
public:
    void BlackoutAndExplode();

    void Describe(Members& members) override;

    Asset<Sound> ShardExplosion;
};

}  // namespace vh
