// The ninja slash: the trail dashes from foe to foe while the warrior's body stays where it was.
#include <algorithm>
#include <memory>

#include "backend/message.h"
#include "combat/warrior/warrior_controller.h"
#include "core/helpers/utils.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

// Foes are looked for once, at the start of the dash and within this radius of the body, so one
// that walks in later is not slashed.
constexpr float SlashReach = 7;
// Seconds before the first slash, after each slash and after each counter sent. Three foes in one
// pass take 0.1 + 3 * 0.18 = 0.64 seconds, and a second pass brings that to 1.18.
constexpr double DashStart = 0.1, SlashInterval = 0.18, CounterInterval = 0.1;
constexpr float CounterChance = 0.2f;
constexpr const char* SlashName = "ninja slash";

bool HasSecondWarriorWeapon(const PlayerStatsEquips& stats) {
    return stats.Weapon2() != AllStats::NONE && stats.SecondaryWeaponClassType() == WeaponStat::ClassType::Warrior;
}

/// The foe strikes back: the warrior is the victim, and a player's hit counts as from the first weapon unless it holds
/// a shield.
Message CounterHit(const Object& foe) {
    // The three zeros sit where WeaponOfPlayer::HitPlayer puts its knockback, so a counter does
    // not push the warrior.
    Message counter("dmgP", foe.Name(), false, 0, 0, 0, foe.Tag());
    if (foe.HasTag("Player")) {
        const Ref<PlayerStatsEquips> theirs = foe.Get<PlayerStatsEquips>();
        counter.Add(!(theirs && theirs->IsUsingShield()));
    }
    return counter;
}

}  // namespace

// The warrior is handed to the search as a list of one to leave out, since in PvP the tag looked
// for is the warrior's own kind. Guild mates are dropped in PvP alone, and just when the warrior
// has a guild: otherwise two players without one would compare equal and spare each other. A foe
// without PlayerOtherData stays in the list.
std::vector<Ref<Object>> WarriorController::FindSlashedFoes(bool pvp) const {
    const Ref<Object> self = TheObject();
    std::vector<Ref<Object>> foes =
        Utils::FindNearObjectsWithTag(pvp ? "Player" : "Enemy", Position(), SlashReach, {&self, 1});
    const Ref<PlayerOtherData> social = Get<PlayerOtherData>();
    if (pvp && social && !social->Guild().empty()) {
        std::erase_if(foes, [&](const Ref<Object>& foe) {
            const Ref<PlayerOtherData> theirs = foe->Get<PlayerOtherData>();
            return theirs && theirs->Guild() == social->Guild();
        });
    }
    return foes;
}

// An enemy is reported through the service passed in, with its present velocity in the places
// where a weapon hit sends its knockback. A player is reported through the victim's own service
// instead, with zeros there, and nothing is sent where the victim has none.
void WarriorController::ReportSlash(Object& foe, bool pvp, bool primary, const Ref<NetworkService>& service) const {
    const Ref<RigidBody> body = foe.Get<RigidBody>();
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    if (!pvp) {
        if (service) service->Send("dmgE", foe.Name(), velocity.x, velocity.y, velocity.z, primary, SlashName);
        return;
    }
    const Ref<NetworkService> victimService = foe.Get<NetworkService>();
    const Ref<PlayerStatsEquips> victim = foe.Get<PlayerStatsEquips>();
    // The dead are never hit, as with every other attack.
    if (victimService && victim && victim->Health() > 0)
        victimService->Send("dmgP", Name(), false, 0, 0, 0, Tag(), primary, SlashName);
}

Routine WarriorController::RoutineDoNinjaSlashDash() {
    const bool pvp = AllStats::IsCurrentAreaPVP();
    const std::vector<Ref<Object>> foes = FindSlashedFoes(pvp);
    const Ref<PlayerStatsEquips> stats = Get<PlayerStatsEquips>();
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    // This leaves before the animator is switched off. Past that point the routine has to reach
    // its end to switch it on again.
    if (foes.empty() || !stats || !skills) co_return;

    const Ref<Animator> animator = Get<Animator>();
    if (animator) animator->SetEnabled(false);
    // Shared with the load's callback, which may come after the dash is over.
    const auto trail = std::make_shared<Ref<Object>>();
    InstantiateAsync(this, NinjaSlashTrailEffect_asset, Placement(Position(), NoRotation),
                     [trail](const Ref<Object>& made) { *trail = made; });
    co_await Seconds(DashStart);

    const Ref<NetworkService> service = Get<NetworkService>();
    std::vector<Message> counterHits;
    // With a shield in use the slashes count as the second weapon's from the start, which also
    // rules out another pass.
    bool primary = !stats->IsUsingShield();
    // The skill's value is cut to a whole number and caps the foes: with five in reach and a value
    // of 3.7, the first three are slashed.
    const std::size_t count = std::min(foes.size(), Truncate<std::size_t>(skills->GetSkillVal1Output(SlashName)));
    // A warrior with a warrior's weapon in each hand slashes them all once more, with the second one.
    for (bool anotherPass = true; anotherPass; primary = false) {
        anotherPass = false;
        for (std::size_t i = 0; i < count; ++i) {
            const Ref<Object> foe = foes[i];
            // The routine sleeps between slashes, so a foe found at the start may be gone by its
            // turn.
            if (!foe) continue;
            const Vec3 at = foe->Position();
            ReportSlash(*foe, pvp, primary, service);
            // The roll is made once for each slash, so a foe slashed in both passes can strike
            // back twice. The counters are kept and sent after the dash.
            if (service && Random::Value() < CounterChance) counterHits.push_back(CounterHit(*foe));
            InstantiateAsync(this, NinjaSlash_asset, Placement(at, NoRotation));
            if (*trail) (*trail)->SetPosition(at);
            co_await Seconds(SlashInterval);
            // Asked at the last foe of a pass. The outer loop clears the primary flag after the
            // first pass, so the second cannot call for a third.
            if (primary && i + 1 == count && HasSecondWarriorWeapon(*stats)) anotherPass = true;
        }
    }
    // The trail comes back to the body, if its load ever finished, before the animator takes over
    // again.
    if (*trail) (*trail)->SetPosition(Position());
    if (animator) animator->SetEnabled(true);

    for (const Message& counter : counterHits) {
        if (service) service->Send(counter);
        co_await Seconds(CounterInterval);
    }
}

}  // namespace vh
