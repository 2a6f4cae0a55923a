/*
 * Turns a flame toward the nearest foe while a button is held, and reports its burns. Init
 * subscribes to the caster's presses, which switch m_Active; OnFrame then chooses Target, runs the
 * particles and aims, and OnTriggerStay counts burning time for that Target alone. Letting go
 * clears Target, so the burning stops with the particles. An enemy's burn is sent through the
 * caster's NetworkService, a player's through the victim's own.
 */
#include "combat/wizard/storm_flamethrower.h"

#include "backend/message.h"
#include "core/helpers/utils.h"
#include "core/stats/all_stats.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float Reach = 15;
constexpr const char* SkillName = "storm breathe";

}  // namespace

VH_DESCRIBE(StormFlamethrower, Component, Particles, TimeInFlameSinceDmg)

void StormFlamethrower::Init(const Ref<PlayerSpecialSkills>& caster) {
    Initialized.Set();
    Caster = caster;
    CasterOtherData = caster ? caster->Get<PlayerOtherData>() : Ref<PlayerOtherData>();
    m_Active = false;
    if (const Ref<InputPresser> presser = caster ? caster->Get<InputPresser>() : Ref<InputPresser>())
        presser->Special3ChangedDispatcher.Add(this, &StormFlamethrower::OnSpecial3Changed);
}

void StormFlamethrower::OnSpecial3Changed(bool pressed) {
    m_Active = pressed;
    if (!pressed) {
        Target = nullptr;
        if (Particles && Particles->IsEmitting()) Particles->Stop();
    }
}

void StormFlamethrower::OnFrame() {
    if (!m_Active || !Caster) return;
    const bool pvp = AllStats::IsCurrentAreaPVP();
    std::vector<Ref<Object>> excluded;
    if (pvp) {
        const std::string guild = CasterOtherData ? CasterOtherData->Guild() : std::string();
        // A caster without a guild, or without social data, excludes only itself; otherwise the
        // guild's member list is what the search leaves out.
        excluded = guild.empty() ? std::vector<Ref<Object>>{Caster->TheObject()} : PlayerOtherData::GuildMembers(guild);
    }
    Target = Utils::FindNearestObjectWithTag(pvp ? "Player" : "Enemy", Position(), Reach, excluded);
    // Target is set before this return, so a flame without particles still burns.
    if (!Particles) return;
    if (!Target) {
        if (Particles->IsEmitting()) Particles->Stop();
        return;
    }
    if (!Particles->IsEmitting()) Particles->Play();
    const Vec3 toward = Target->Position() - Position();
    // Standing exactly on the target leaves no direction to look in, so the old rotation stays.
    if (Length(toward) > 0) SetRotation(LookRotation(toward));
}

void StormFlamethrower::OnTriggerStay(const Contact& contact) {
    if (!m_Active || !Target || !contact.Other || contact.Other->TheObject() != Target || !Caster) return;
    TimeInFlameSinceDmg += static_cast<float>(Time::Delta());
    // Time must pass 0.2 seconds, not just reach it: contacts of 0.03 seconds add up to 0.18 after
    // six and to 0.21 after the seventh, which reports. The excess is dropped by the reset, and an
    // unfinished count carries over when Target changes.
    if (TimeInFlameSinceDmg <= DAMAGE_INTERVALS) return;
    TimeInFlameSinceDmg = 0;
    if (Target->HasTag("Enemy")) {
        const Ref<NetworkService> service = Caster->Get<NetworkService>();
        const Ref<RigidBody> body = Target->Get<RigidBody>();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        if (service) service->Send("dmgE", Target->Name(), velocity.x, velocity.y, velocity.z, true, SkillName);
        return;
    }
    const Ref<NetworkService> victimService = Target->Get<NetworkService>();
    const Ref<PlayerStatsEquips> victim = Target->Get<PlayerStatsEquips>();
    if (Target->HasTag("Player") && victimService && victim && victim->Health() > 0)
        victimService->Send("dmgP", Caster->Name(), false, 0, 0, 0, Caster->Tag(), true, SkillName);
}

}  // namespace vh
