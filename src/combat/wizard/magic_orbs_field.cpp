/*
 * Keeps a burst of orb particles on a caster and turns their collisions into damage messages. Init
 * ties the ring to its creator and to the events that can end it, and has to come before OnStart,
 * which reads the creator's skill for the number of orbs. From then on a routine renews the bodies
 * the orbs can hit, while OrbsHit shows the effects and passes hits on to ReportHit. In PvP a hit
 * goes out through the victim's NetworkService, elsewhere through the creator's, so a client
 * without that service shows the hit but sends nothing.
 */
#include "combat/wizard/magic_orbs_field.h"

#include "backend/message.h"
#include "combat/wizard/force_field.h"
#include "core/destroy_along_with.h"
#include "core/helpers/utils.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/position_constraint.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr double TargetRefreshSeconds = 1;
constexpr float TargetReach = 4, HitReach = 500;
constexpr int TrailsQuality = 2, EffectQuality = 0;

}  // namespace

VH_DESCRIBE(MagicOrbsField, Component, Hit_sound, HitEffect_template, SkillName, MainOrbs, ClearNearTriggers)

void MagicOrbsField::Init(const Ref<PlayerSpecialSkills>& creator) {
    Creator = creator;
    const Ref<Object> leader = creator ? creator->TheObject() : Ref<Object>();
    // Only a creator with a NetworkService here takes its ring along to another scene;
    // OnSceneLoaded then ends it if the new scene is not an area.
    if (creator && creator->Has<NetworkService>()) KeepAcrossScenes();
    // An existing constraint is reused, so a second call does not stack another one.
    if (leader) (Has<PositionConstraint>() ? Get<PositionConstraint>() : Add<PositionConstraint>())->Follow(leader);
    DestroyAlongWith::Bind(*this, leader);
    if (const Ref<NetworkService> primary = NetworkService::PrimaryService())
        primary->NewMessageDispatcher.Add(this, &MagicOrbsField::OnMessage);
    Scenes::LoadedDispatcher->Add(this, &MagicOrbsField::OnSceneLoaded);
}

void MagicOrbsField::OnStart() {
    if (!MainOrbs) MainOrbs = Get<ParticleSystem>();
    if (MainOrbs) {
        // The count is read once, so a skill level gained later adds no orbs to a ring already
        // out. Without a creator the burst is 0.
        MainOrbs->Burst = Creator ? Truncate<int>(Creator->GetSkillVal1Output(SkillName)) : 0;
        MainOrbs->HitDispatcher.Add(this, &MagicOrbsField::OrbsHit);
        MainOrbs->Play();
    }
    Rendering::QualityChangedDispatcher->Add(this, &MagicOrbsField::OnQualityChanged);
    // The dispatcher tells of changes, so the level already in force is applied by hand.
    OnQualityChanged(Rendering::QualityLevel());
    Run(RefreshTargets());
}

void MagicOrbsField::OnQualityChanged(int quality) {
    // Trails that go are not brought back.
    if (quality <= TrailsQuality && MainOrbs) MainOrbs->Trails = false;
}

void MagicOrbsField::ClearNearTriggers() {
    if (MainOrbs) MainOrbs->Targets.clear();
}

// Rebuilds the target list from scratch each second, which drops foes that have moved out of
// reach; a newcomer can wait up to a second before it becomes a target.
Routine MagicOrbsField::RefreshTargets() {
    while (!IsBeingDestroyed()) {
        ClearNearTriggers();
        const bool pvp = AllStats::IsCurrentAreaPVP();
        std::vector<Ref<Object>> excluded;
        const Ref<PlayerOtherData> social = Creator ? Creator->Get<PlayerOtherData>() : Ref<PlayerOtherData>();
        // Players are sought only in PvP, so only there must the creator and its guild be kept
        // out.
        if (pvp && Creator) {
            excluded.push_back(Creator->TheObject());
            if (social && !social->Guild().empty()) {
                for (const Ref<Object>& member : PlayerOtherData::GuildMembers(social->Guild()))
                    excluded.push_back(member);
            }
        }
        for (const Ref<Object>& near :
             Utils::FindNearObjectsWithTag(pvp ? "Player" : "Enemy", Position(), TargetReach, excluded)) {
            if (const Ref<Collider> body = near->Get<Collider>(); body && MainOrbs) MainOrbs->Targets.push_back(body);
        }
        co_await Seconds(TargetRefreshSeconds);
    }
}

void MagicOrbsField::OrbsHit(const std::vector<Vec3>& orbs) {
    if (!Creator || orbs.empty()) return;
    const Ref<AudioSource> voice = Creator->Get<AudioSource>();
    for (const Vec3& orb : orbs) {
        if (voice && Hit_sound) voice->PlayOnce(Hit_sound);
        if (Rendering::QualityLevel() > EffectQuality && HitEffect_template)
            Instantiate(HitEffect_template, Placement(orb));
    }
    const bool pvp = AllStats::IsCurrentAreaPVP();
    if (!pvp && !Creator->Has<NetworkService>()) return;
    for (const Vec3& orb : orbs) ReportHit(orb, pvp);
}

void MagicOrbsField::ReportHit(Vec3 orb, bool pvp) {
    const Ref<PlayerStatsEquips> stats = Creator->Get<PlayerStatsEquips>();
    const bool primary = !(stats && stats->IsUsingShield());
    if (!pvp) {
        // A hit arrives as a position, without whom the orb struck, so the foe nearest to it is
        // taken as the one hit.
        const Ref<Object> enemy = Utils::FindNearestObjectWithTag("Enemy", orb, HitReach);
        const Ref<NetworkService> service = Creator->Get<NetworkService>();
        if (enemy && service) service->Send("dmgE", enemy->Name(), 0, 0, 0, primary, SkillName);
        return;
    }
    const Ref<Object> self = Creator->TheObject();
    const Ref<Object> player = Utils::FindNearestObjectWithTag("Player", orb, HitReach, {&self, 1});
    if (!player) return;
    const Ref<NetworkService> victimService = player->Get<NetworkService>();
    const Ref<PlayerOtherData> attacker = Creator->Get<PlayerOtherData>();
    const Ref<PlayerOtherData> victim = player->Get<PlayerOtherData>();
    if (victimService && attacker && victim && Main::WillPVPHit(*attacker, *victim))
        victimService->Send("dmgP", Creator->Name(), false, 0, 0, 0, Creator->Tag(), primary, SkillName);
}

bool MagicOrbsField::OnMessage(const Message& message) {
    // The name in the message keeps a ring from ending with another wizard's field.
    if (message.Type() != "fFieldEnd" || !Creator || message.GetString(0, "") != Creator->Name()) return false;
    DestroyObject();
    return true;
}

void MagicOrbsField::OnSceneLoaded(const Ref<Scene>& scene) {
    if (scene && !ForceField::IsAreaScene(scene->Name())) DestroyObject();
}

}  // namespace vh
