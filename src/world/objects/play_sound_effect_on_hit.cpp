/*
 * Works out whose weapon touched the object, shows the blow and then passes it on. OnTriggerEnter
 * hands the touching collider to IdentifyHitter, stops when nothing comes back or the renderer is
 * out of sight, calls ShowHit and raises HitDispatcher last, so listeners run after the effect and
 * the sound have been started. TheRenderer, found once in OnStart, governs both the first enabled
 * state and the visibility test.
 */
#include "world/objects/play_sound_effect_on_hit.h"

#include "combat/effects/damaging_explosion.h"
#include "combat/projectiles/arrow_bullet.h"
#include "combat/weapon_of_player.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "combat/whipmaster/whirl_fireball.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

VH_DESCRIBE(PlaySoundEffectOnHit, Component, Hit_sound, HitEffect_template, SetObjectActiveWhenHit, AnimationToPlay)

namespace {

constexpr std::string_view WhipTargetName = "whip target";

}  // namespace

void PlaySoundEffectOnHit::OnStart() {
    TheRenderer = FindInChildren<Renderer>();
    if (!TheRenderer) TheRenderer = FindInParents<Renderer>();
    // With no renderer among children or parents the component starts disabled, and OnTriggerEnter
    // turns contacts away as well.
    SetEnabled(TheRenderer && TheRenderer->IsVisible());
}

// An empty result means the touch is ignored. A Hitter whose Player is null is still a blow: it is
// shown and raised, and listeners must accept the null.
std::optional<PlaySoundEffectOnHit::Hitter> PlaySoundEffectOnHit::IdentifyHitter(const Collider& other) {
    const std::string& name = other.Name();
    if (name == "weapon1" || name == "weapon2") {
        // Enemies' weapons can bear the same collider names, so anything below an EnemyInfo is
        // ruled out first.
        if (other.FindInParents<EnemyInfo>()) return std::nullopt;
        const Ref<WeaponOfPlayer> weapon = other.Get<WeaponOfPlayer>();
        // A weapon collider without a WeaponOfPlayer counts as primary.
        return Hitter{other.FindInParents<PlayerStatsEquips>(), !weapon || weapon->IsPrimary()};
    }
    if (name == WhipTargetName) return Hitter{other.FindInParents<PlayerStatsEquips>(), true, true};
    if (name == "Arrow(Clone)" || name == "Bullet(Clone)") {
        const Ref<ArrowBullet> shot = other.Get<ArrowBullet>();
        if (!shot) return Hitter{};
        return Hitter{shot->PlayerCreatedFrom(), shot->FromPrimary()};
    }
    if (const Ref<DamagingExplosion> explosion = other.Get<DamagingExplosion>()) {
        const Ref<PlayerOtherData> creator = explosion->PlayerCreatedBy();
        // An explosion without a creator is ignored, unlike an arrow without an ArrowBullet, which
        // counts as a blow by nobody.
        if (!creator) return std::nullopt;
        return Hitter{creator->Get<PlayerStatsEquips>(), explosion->Primary()};
    }
    if (const Ref<WhirlFireball> fireball = other.Get<WhirlFireball>()) {
        const Ref<PlayerSpecialSkills> caster = fireball->Caster();
        if (!caster) return std::nullopt;
        return Hitter{caster->Get<PlayerStatsEquips>()};
    }
    return std::nullopt;
}

void PlaySoundEffectOnHit::OnTriggerEnter(const Contact& contact) {
    if (!contact.Own || !contact.Other) return;
    const std::optional<Hitter> hitter = IdentifyHitter(*contact.Other);
    if (!hitter) return;
    // What is off the screen takes no blows, so a hitter's client never reports what its player cannot see.
    if (!TheRenderer || !TheRenderer->IsVisible()) return;
    ShowHit(*contact.Own, *contact.Other);
    bool tipHit = false;
    if (hitter->IsWhip) {
        const Ref<WhipmasterController> whip = contact.Other->FindInParents<WhipmasterController>();
        // The tip is tested against the collider that was struck, since this object may have
        // several.
        tipHit = whip && whip->IsTipHitting(*contact.Own);
    }
    HitDispatcher.Raise(hitter->Player, hitter->Primary, tipHit);
}

void PlaySoundEffectOnHit::ShowHit(const Collider& own, const Collider& other) {
    if (HitEffect_template) {
        // The effect appears on this object's collider at the point nearest to the hitter's
        // position, with z lowered by 0.1: a z of 2 becomes 1.9.
        Vec3 point = own.ClosestPoint(other.Position());
        point.z -= EffectLift;
        Instantiate(HitEffect_template, Placement(point));
    }
    if (SetObjectActiveWhenHit) SetObjectActiveWhenHit->SetActive(true);
    // The sound comes from the hitter's audio source, not the object's; without an active one the
    // blow is silent.
    if (const Ref<AudioSource> source = other.FindInParents<AudioSource>();
        source && source->IsEnabledAndActive() && Hit_sound) {
        source->PlayOnce(Hit_sound);
    }
    if (!AnimationToPlay.empty()) {
        if (const Ref<Animator> animator = Get<Animator>()) animator->Play(AnimationToPlay);
    }
}

}  // namespace vh
