/*
 * Runs a caster's cloud on timers for lightning, physics contacts for rain and frames for the
 * bobbing. Init reads the caster's skills and weapons once, sets the lifetime and starts the
 * timers; both strike callbacks lead to StrikeLightning, each with its own skill, bolt and turn of
 * weapon. OnTriggerStay offers a touching body to the poison and then to the healing rain, which
 * have separate cooldowns. Harm to an enemy is sent through the caster's NetworkService, harm to a
 * player through the victim's. A shared list, kept by OnStart and OnDestroy, lets a summoner limit
 * the clouds of one caster.
 */
#include "combat/wizard/storm_cloud.h"

#include <algorithm>

#include "backend/message.h"
#include "combat/wizard/storm_flamethrower.h"
#include "core/destroy_along_with.h"
#include "core/helpers/wall_ground_checker.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr double FirstStrike = 0.01, DualShockInterval = 1.5;
constexpr float WickedIntervalFactor = 1.5f;
constexpr float PoisonSeconds = 1, HealingSeconds = 2;
const Color PoisonRain{0, 1, 0, 1};
constexpr float PoisonDropMin = 0.03f, PoisonDropMax = 0.06f;
/// The bobbing: so far a frame, down for the first part of the cycle and up for the rest.
constexpr float BobStep = 0.004f;
constexpr std::int32_t BobTurn = 99, BobCycle = 201;

}  // namespace

VH_DESCRIBE(StormCloud, Component, LightningBolt_template, AcidHit_template, WickedLightningBolt_template, Flamethrower,
            Rain, StrikeBasicLightning, StrikeWickedLightning)

void StormCloud::Init(const Ref<PlayerSpecialSkills>& player) {
    // The flag is set before anything else, so even a first call without a player uses up the one
    // allowed.
    if (std::exchange(m_Initialized, true)) throw GameError("Init() already called on StormCloud.");
    PSkills = player;
    Caster = player ? player->Get<PlayerStatsEquips>() : Ref<PlayerStatsEquips>();
    DestroyAlongWith::Bind(*this, player ? player->TheObject() : Ref<Object>());
    if (!PSkills || !Caster) return;
    if (PSkills->SkillLevel("poison cloud") > 0 && Rain) {
        Rain->StartColor = PoisonRain;
        Rain->Size = FloatRange(PoisonDropMin, PoisonDropMax);
    }
    Caster->WeaponChangedDispatcher.Add(this, &StormCloud::OnWeaponChanged);
    // The lifetimes from both skills add up: values of 10 and 5 give a cloud of 15 seconds.
    DestroyObject(PSkills->GetSkillVal1Output("storm cloud") + PSkills->GetSkillVal1Output("wicked cloud"));
    if (Flamethrower) {
        if (PSkills->SkillLevel("storm breathe") > 0) {
            Flamethrower->Init(PSkills);
        } else {
            Flamethrower->DestroyObject();
            Flamethrower = nullptr;
        }
    }
    // The hands are judged once, which holds because a weapon change destroys the cloud. Basic
    // strikes come every 1.5 or 3 seconds, wicked ones every 2.25 or 4.5.
    const double interval = DualWieldingMagic() ? DualShockInterval : TWO_HANDED_SHOCK_INTERVAL;
    Every(FirstStrike, interval, &StormCloud::StrikeBasicLightning);
    if (PSkills->SkillLevel("wicked cloud") > 0)
        Every(FirstStrike, interval * WickedIntervalFactor, &StormCloud::StrikeWickedLightning);
}

bool StormCloud::DualWieldingMagic() const {
    return Caster && Caster->PrimaryWeaponClassType() == WeaponStat::ClassType::Wizard &&
           Caster->SecondaryWeaponClassType() == WeaponStat::ClassType::Wizard && !Caster->IsUsingShield();
}

void StormCloud::OnStart() { m_AllClouds->push_back(this); }

void StormCloud::OnDestroy() {
    // Empty references are swept out along with this cloud.
    std::erase_if(*m_AllClouds, [this](const Ref<StormCloud>& each) { return !each || each.Pointer() == this; });
}

std::uint8_t StormCloud::NumActiveClouds(const PlayerStatsEquips& player) {
    const auto count = std::count_if(m_AllClouds->begin(), m_AllClouds->end(), [&](const Ref<StormCloud>& each) {
        return each && each->Caster.Pointer() == &player;
    });
    // Capped at 255 rather than wrapped: a count of 256 turned into 0 would slip under the limit
    // on summoning.
    return Saturate<std::uint8_t>(count);
}

void StormCloud::OnWeaponChanged() { DestroyObject(); }

void StormCloud::StrikeBasicLightning() {
    const std::uint32_t level = PSkills ? PSkills->SkillLevel("storm cloud") : 0;
    // The skill level is the number of foes one strike may hit; level 0 makes StrikeLightning
    // return at once.
    StrikeLightning("storm cloud", LightningBolt_template, Saturate<std::uint8_t>(level), StandardNextWeaponStrike);
}

void StormCloud::StrikeWickedLightning() {
    StrikeLightning("wicked cloud", WickedLightningBolt_template, 1, WickedNextWeaponStrike);
}

void StormCloud::StrikeLightning(const std::string& skillName, const Asset<Template>& lightning,
                                 std::uint8_t maxStrikes, std::string& nextWeaponStrike) {
    if (!Caster || maxStrikes == 0) return;
    const Ref<PlayerOtherData> casterData = Caster->Get<PlayerOtherData>();
    if (!casterData) return;
    // A wizard with a wand in each hand strikes with them in turn.
    std::string weapon = Caster->Weapon();
    // Despite its name, nextWeaponStrike holds the weapon of the last strike. With wands A and B,
    // a last strike by A picks B now, and the one after picks A again. The turn passes even when
    // nobody is in range.
    if (DualWieldingMagic() && nextWeaponStrike == Caster->Weapon()) weapon = Caster->Weapon2();
    nextWeaponStrike = weapon;

    const Ref<NetworkService> casterService = Caster->Get<NetworkService>();
    std::uint8_t struck = 0;
    for (const Ref<Object>& candidate : Object::FindAllWithTag(AllStats::IsCurrentAreaPVP() ? "Player" : "Enemy")) {
        if (!candidate || Distance(candidate->Position(), Position()) >= RANGE) continue;
        const Ref<Collider> body = candidate->Get<Collider>();
        if (!WallGroundChecker::IsOnGround(body) || !Main::ShouldHitObject(*casterData, *candidate)) continue;
        // With a shield the second weapon is the casting one, so the strike is credited to it.
        if (Caster->IsUsingShield()) weapon = Caster->Weapon2();
        const bool primary = weapon == Caster->Weapon();
        if (candidate->HasTag("Enemy")) {
            if (casterService) casterService->Send("dmgE", candidate->Name(), 0, 0, 0, primary, skillName);
        } else if (const Ref<NetworkService> victim = candidate->Get<NetworkService>()) {
            victim->Send("dmgP", Caster->Name(), false, 0, 0, 0, Caster->Tag(), primary, skillName);
        }
        if (lightning && (IsOnScreen(*this) || IsOnScreen(*candidate))) {
            const Vec3 at = candidate->Position();
            // The bolt lands at the foe's feet, taken from the bottom of its collider, since the
            // object's origin may lie higher.
            Instantiate(lightning, Placement({at.x, body->WorldBounds().Min().y, at.z}));
        }
        // A foe counts even when this client had no service to report it with, so the bolts it
        // shows stop at the limit too.
        if (++struck >= maxStrikes) break;
    }
}

void StormCloud::OnTriggerStay(const Contact& contact) {
    if (!contact.Other || !PSkills || !Caster) return;
    const Ref<Object> other = contact.Other->TheObject();
    RainPoison(*other);
    RainHealing(*other);
}

void StormCloud::RainPoison(Object& other) {
    const auto now = static_cast<float>(Time::Now());
    // One cooldown serves the whole cloud, so several bodies in the rain share at most one dose a
    // second.
    if (now - TimeOfLastPoison <= PoisonSeconds || PSkills->SkillLevel("poison cloud") == 0) return;
    TimeOfLastPoison = now;
    if (AcidHit_template) Instantiate(AcidHit_template, Placement(other.Position()));
    const Ref<PlayerOtherData> casterData = Caster->Get<PlayerOtherData>();
    if (other.HasTag("Enemy")) {
        if (const Ref<NetworkService> service = Caster->Get<NetworkService>())
            service->Send("skillPoisE", other.Name(), "poison cloud");
        return;
    }
    const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
    const Ref<NetworkService> victimService = other.Get<NetworkService>();
    if (other.HasTag("Player") && casterData && victim && victimService && Main::WillPVPHit(*casterData, *victim))
        victimService->Send("pPois", Truncate<std::uint16_t>(PSkills->GetSkillVal1Output("poison cloud")));
}

void StormCloud::RainHealing(Object& other) {
    const auto now = static_cast<float>(Time::Now());
    if (!other.HasTag("Player") || now - TimeOfLastHealing <= HealingSeconds) return;
    const Ref<NetworkService> service = other.Get<NetworkService>();
    const Ref<PlayerStatsEquips> healed = other.Get<PlayerStatsEquips>();
    const Ref<PlayerOtherData> casterData = Caster->Get<PlayerOtherData>();
    const Ref<PlayerOtherData> theirs = other.Get<PlayerOtherData>();
    if (!service || !healed || !casterData || !theirs || PSkills->SkillLevel("healing cloud") == 0) return;
    if (healed->Health() <= 0 || Main::WillPVPHit(*casterData, *theirs)) return;
    // The cooldown starts only once a heal is sent, so a foe or a dead player in the rain does not
    // delay the next one.
    TimeOfLastHealing = now;
    service->Send("rainHeal", Caster->Name());
}

void StormCloud::OnFrame() {
    ++MovementCounter;
    // The step is per frame, not per second. Counts 1 to 99 go down and 100 to 201 go up, after
    // which the counter restarts.
    Move({0, MovementCounter <= BobTurn ? -BobStep : BobStep, 0});
    if (MovementCounter >= BobCycle) MovementCounter = 0;
}

}  // namespace vh
