/*
 * Runs one flame at a time from an animation event to its end. CreateFlamethrower loads the flame,
 * then Breathing aims it and carries it along each frame while "isAttackPressed" holds.
 * FlamethrowerLoadingOrActive spans both the loading and the burning, so further events in that
 * time do nothing.
 */
#include "enemies/mounts/mandrake.h"

#include "enemies/attacks/enemy_flame_thrower.h"
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"
#include "player/stats/player_stats_equips.h"

namespace vh {
namespace {

constexpr float AimReach = 1000;
/// Without a target the flame points along the body, tipped a little down.
constexpr float RestingTilt = 10, RestingTurn = 90;

}  // namespace

VH_DESCRIBE(Mandrake, Component, Flamethrower_asset, FlamethrowerOffset, CreateFlamethrower)

Vec3 Mandrake::FlameThrowerPosition() const {
    // Only x follows the facing: an offset of 2 lies 2 to the right at scale 1 and 2 to the left
    // at scale -1.
    return Position() + Vec3(FlamethrowerOffset.x * Scale().x, FlamethrowerOffset.y, FlamethrowerOffset.z);
}

void Mandrake::CreateFlamethrower() {
    if (std::exchange(FlamethrowerLoadingOrActive, true)) return;
    // Made for this mandrake: should it be gone by then, nothing is made.
    InstantiateAsync(this, Flamethrower_asset, Placement(FlameThrowerPosition()), [this](Ref<EnemyFlameThrower> flame) {
        Flamethrower = flame;
        flame->Init(Get<Enemy>());
        // Starts only once the flame exists; a failed load instead clears the flag, so that a
        // later event can try again.
        Run(Breathing());
    }).Otherwise(this, [this](const std::string&) { FlamethrowerLoadingOrActive = false; });
}

Routine Mandrake::Breathing() {
    const Ref<Animator> animator = FindInChildren<Animator>();
    while (Flamethrower && animator && animator->GetBool("isAttackPressed")) {
        float distance = 0;
        std::vector<Ref<PlayerStatsEquips>> spared;
        if (NoAttackPlayer) spared.push_back(NoAttackPlayer);
        if (const Ref<Object> target = MiscHelpers::FindNearestAlivePlayer(Position(), AimReach, distance, spared)) {
            const Vec3 towards = target->Position() - Flamethrower->Position();
            // A target exactly at the flame's position gives no direction, and normalizing a zero
            // vector would yield NaN; the old rotation stays.
            if (glm::length(towards) > 0) Flamethrower->SetRotation(LookRotation(glm::normalize(towards)));
            SetScaleX(target->Position().x < Position().x ? -1.0f : 1.0f);
        } else {
            Flamethrower->SetAngles({RestingTilt, Scale().x * RestingTurn, 0});
        }
        // Comes after the turn above, because the mouth's position depends on the sign of the
        // scale.
        Flamethrower->SetPosition(FlameThrowerPosition());
        co_await NextFrame();
    }
    // Cleared before the check below, so a new flame can be lit even when this one was destroyed
    // from outside.
    FlamethrowerLoadingOrActive = false;
    if (!Flamethrower) co_return;
    // The flame dies down where it is and no longer burns; its particles end it.
    if (const Ref<ParticleSystem> particles = Flamethrower->FindInChildren<ParticleSystem>()) particles->Stop();
    if (const Ref<Collider> collider = Flamethrower->Get<Collider>()) collider->DestroyComponent();
    if (const Ref<AudioSource> sound = Flamethrower->Get<AudioSource>()) sound->DestroyComponent();
    Flamethrower = nullptr;
}

}  // namespace vh
