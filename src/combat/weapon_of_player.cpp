/*
 * Turns the contacts of a player's weapon hitbox into damage reports, electric chains, sounds and
 * sparks. A contact comes in either through the hitbox's own trigger, which strikes each object
 * once a swing, or straight through HitObject, as the whip's end does. HitObject picks the enemy
 * or the player path by tag; that path judges the contact, sends the report where a network
 * service is found, and answers whether it counted. The effects follow for a counted hit on any
 * client, with or without a service. The holder's stats, found at the start, are needed by all of
 * it.
 */
#include "combat/weapon_of_player.h"

#include <algorithm>

#include "backend/message.h"
#include "combat/effects/electricity.h"
#include "combat/hit_reports.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "core/asset_loader_extensions.h"
#include "core/main.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "player/looks/player_front_back_controller.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

// Sideways push of an enemy, turned negative when the holder's doll is mirrored.
constexpr float EnemyKnockback = 15;
constexpr std::int32_t EnemyKnockbackUp = 10;
constexpr float PlayerKnockback = 5;
/// Hit effects are drawn a little nearer the camera than what was hit.
constexpr float EffectNearer = -0.1f;

}  // namespace

VH_DESCRIBE(WeaponOfPlayer, Component, Hit_sound, HitEffect_template, WhipCritical_asset, WhipTarget, m_IsPrimary)

void WeaponOfPlayer::OnStart() {
    POtherData = FindInParents<PlayerOtherData>();
    PStats = FindInParents<PlayerStatsEquips>();
}

void WeaponOfPlayer::OnStep() {
    // A swing lasts as long as the clip keeps the hitbox on.
    const Ref<Collider> hitbox = Get<Collider>();
    // With the hitbox off or gone the swing is over, and the next one may strike the same foes
    // again.
    if (!StruckThisSwing.empty() && !(hitbox && hitbox->IsEnabled())) StruckThisSwing.clear();
}

void WeaponOfPlayer::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other) return;
    const Ref<Object> struck = contact.Other->TheObject();
    if (std::find(StruckThisSwing.begin(), StruckThisSwing.end(), struck) != StruckThisSwing.end()) return;
    // An object is remembered only if the contact counted, so one that was refused is judged anew
    // the next time it enters.
    if (HitObject(*contact.Other, false)) StruckThisSwing.push_back(struck);
}

bool WeaponOfPlayer::HitObject(const Collider& other, bool hitWhipTip) {
    // The methods below use the stats without checking them again, so this test has to come first.
    if (!PStats) return false;
    const bool hit = other.HasTag("Enemy")    ? HitEnemy(other, hitWhipTip)
                     : other.HasTag("Player") ? HitPlayer(other, hitWhipTip)
                                              : false;
    if (hit) CreateHitEffects(other, hitWhipTip);
    return hit;
}

bool WeaponOfPlayer::HitEnemy(const Collider& other, bool hitWhipTip) {
    // An enemy's trigger colliders are no part of its body that can be hit.
    if (other.IsTrigger()) return false;
    // A client without a service on the holder sends nothing and does not shake its camera, but
    // still returns true, so the hit is seen and heard there too.
    if (const Ref<NetworkService> service = FindInParents<NetworkService>()) {
        // The push is 15 to the right, or -15 when the doll's x scale is exactly -1, with 10
        // upward and nothing in depth.
        Message report("dmgE", other.Name(), PStats->Scale().x == -1 ? -EnemyKnockback : EnemyKnockback,
                       EnemyKnockbackUp, 0, IsPrimary());
        HandleSpecialUsed(report, hitWhipTip);
        service->Send(report);
        HitReports::ShakeMainCamera();
    }
    const Ref<EnemyInfo> enemy = other.FindInParents<EnemyInfo>();
    if (enemy && HitReports::IsElectricWeapon(*PStats, IsPrimary()))
        Electricity::CheckForElectricChain(*PStats, *enemy, IsPrimary(), hitWhipTip);
    return true;
}

bool WeaponOfPlayer::HitPlayer(const Collider& other, bool hitWhipTip) {
    const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
    // Players whom WillPVPHit turns down give no report, no chain and no effects.
    if (!POtherData || !victim || !Main::WillPVPHit(*POtherData, *victim)) return false;
    // The service is looked for on the victim, not on the holder as in HitEnemy, so the victim's
    // side sends the damage to itself.
    if (const Ref<NetworkService> service = other.Get<NetworkService>()) {
        const Ref<PlayerFrontBackController> facing = PStats->Get<PlayerFrontBackController>();
        // Without a facing controller the push goes left.
        const bool right = facing && facing->FacingRight();
        Message report("dmgP", PStats->Name(), false, right ? PlayerKnockback : -PlayerKnockback, 0, 0, PStats->Tag(),
                       IsPrimary());
        HandleSpecialUsed(report, hitWhipTip);
        service->Send(report);
    }
    const Ref<PlayerStatsEquips> defender = other.Get<PlayerStatsEquips>();
    if (defender && HitReports::IsElectricWeapon(*PStats, IsPrimary()))
        Electricity::CheckForElectricChain(*PStats, *defender, IsPrimary(), hitWhipTip);
    return true;
}

// The items are read by place: the special's name comes first and the tip flag second. A plain hit
// adds neither, a body hit in a whirl adds "whirl" alone, and a tip hit in a whirl adds "whirl"
// and true.
void WeaponOfPlayer::HandleSpecialUsed(Message& report, bool hitWhipTip) const {
    const Ref<Animator> animator = FindInParents<Animator>();
    const AnimatorState state = animator ? animator->State(0) : AnimatorState{};
    // A smash or a whirl takes precedence: the whip is not even looked up then, so such a hit is
    // never named a sonic boom.
    const char* special = state.Is("Power Smash") ? "power smash" : state.Is("Whirling") ? "whirl" : nullptr;
    // A tip hit of a sonic boom is the boom's, or the enchanted tip's when that is learnt and paid for.
    const Ref<WhipmasterController> whip = special || !hitWhipTip ? nullptr : FindInParents<WhipmasterController>();
    if (whip && whip->DoSonicBoom()) special = whip->CanDoEnchantedTip() ? "enchanted tip" : "sonic boom";
    if (special) report.Add(special);
    if (hitWhipTip) {
        // A filler holds the name's place, so that the flag does not slide into it.
        if (!special) report.Add("");
        report.Add(true);
    }
}

void WeaponOfPlayer::CreateHitEffects(const Collider& other, bool hitWhipTip) {
    if (const Ref<AudioSource> audio = FindInParents<AudioSource>()) {
        // A struck player sounds like the weapon, an enemy like its own body.
        if (other.HasTag("Player")) {
            audio->PlayOnce(Hit_sound);
        } else if (const Ref<Enemy> enemy = other.Get<Enemy>()) {
            audio->PlayOnce(enemy->BodyHit_sound);
        }
    }
    const Ref<Renderer> look = FindInChildren<Renderer>();
    // A weapon that is not being drawn throws no sparks.
    if (HitEffect_template && look && look->IsVisible()) {
        // A whip touches with its end, far from the weapon's own collider, so the spark is placed
        // from the capsule there. Other weapons use their own collider.
        const bool atTip = PStats->PrimaryWeaponClassType() == WeaponStat::ClassType::WhipMaster && WhipTarget;
        const Ref<Collider> edge = atTip ? WhipTarget->Get<CapsuleCollider>() : Get<Collider>();
        if (edge) {
            // The spark goes to the point of the weapon nearest the victim's position, not to the
            // victim's middle.
            Vec3 point = edge->ClosestPoint(other.Position());
            point.z += EffectNearer;
            Instantiate(HitEffect_template, Placement(point));
        }
    }
    if (hitWhipTip && WhipTarget) InstantiateAsync(WhipCritical_asset, Placement(WhipTarget->Position()));
}

}  // namespace vh
