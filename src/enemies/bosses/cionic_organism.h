#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class AudioSource;
class InputPresser;
class Sound;

/// The wand caster of the observatory: it fires bullets and soul missiles at the nearest player, opens turret portals
/// along its arena and portals that burst under a player's feet, and hushes the world while it speaks. The satellites
/// around it, which its presser counts, slow it as they break.
class CionicOrganism final : public Component {
public:
    /// How wide the band is along which its turret portals open.
    static constexpr float PORTAL_SPAWN_PLANE_WIDTH = 30;

    void Describe(Members& members) override;

    /// An animation event: speaks the next voice line, unless it is speaking already.
    void Talk();

    AssetReference<Template> ExplodingPortalVisual, PortalExplosion, PortalTurret;
    Asset<Template> MagicBullet, SoulMissile;
    Vec3 PortalSpawnCenter;
    Ref<Object> WandProjectilesSpawnPoint;
    std::vector<Asset<Sound>> Dialogue;

    Vec3 LastExplodingPortalLocation;
    std::uint8_t LastPlayedDialogueIndex = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Shoot(const Asset<Template>& projectile, bool knocksDown, float speed);
    void OpenTurretPortal();
    void OpenExplodingPortal();
    void CreatePortalExplosion();
    void DialogueComplete();
    /// Lowers every other sound of the scene while it speaks, and brings them back after.
    Routine Quiet();
    void RestoreVolumes();

    Ref<InputPresser> Presser;
    Ref<Animator> TheAnimator;
    Ref<AudioSource> Voice;
    /// What the quieting has lowered, to be raised again when the talk ends or the organism goes.
    std::vector<Ref<AudioSource>> Lowered;
};

}  // namespace vh
