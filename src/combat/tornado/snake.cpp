/*
 * Lets a snake bite on contact and steers it toward its next foe. Init must run before the presser
 * starts, because the presser copies the creator from the snake once, in OnStart. Contacts are
 * then shared out by client: the creator's reports bites on enemies, another one reports bites on
 * its own local player. Each client keeps its own count of bites, and the snake is destroyed there
 * when that count reaches the limit.
 */
#include "combat/tornado/snake.h"

#include "combat/whipmaster/whipmaster_controller.h"
#include "core/helpers/utils.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "core/stats/stat_constants.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr const char* SkillName = "snakes";
constexpr const char* VenomName = "venom snakes";
constexpr float TargetReach = 100;

}  // namespace

VH_DESCRIBE(Snake, Component, IsPlayer1Snake, Attacks)

void Snake::Init(Ref<WhipmasterController> creator) {
    Initialized.Set();
    m_Creator = creator;
    // A snake without a creator has nobody to bite for and goes at once.
    if (!creator) return DestroyObject();
    // The network service on the creator's object is what marks the creator as the player at this
    // device.
    IsPlayer1Snake = creator->Has<NetworkService>();
    if (const Ref<PlayerStatsEquips> stats = creator->Get<PlayerStatsEquips>())
        stats->WeaponChangedDispatcher.Add(this, &Snake::OnWeaponChanged);
}

void Snake::OnWeaponChanged() {
    const Ref<PlayerStatsEquips> stats = m_Creator ? m_Creator->Get<PlayerStatsEquips>() : nullptr;
    if (stats && stats->PrimaryWeaponClassType() != WeaponStat::ClassType::WhipMaster) DestroyObject();
}

void Snake::OnContactEnter(const Contact& contact) {
    // The limit is tested here as well as at the end, so a further contact that arrives after the
    // last bite does not bite again.
    if (!m_Creator || !contact.Other || Attacks >= StatConstants::SNAKE_MAX_ATTACKS) return;
    if (contact.Other->HasTag("Enemy")) {
        if (IsPlayer1Snake) BiteEnemy(*contact.Other);
    } else if (!IsPlayer1Snake) {
        BiteLocalPlayer(*contact.Other);
    }
    // A contact that led to no bite leaves the count alone. With a limit of 2, the second bite
    // that is sent ends the snake.
    if (Attacks >= StatConstants::SNAKE_MAX_ATTACKS) DestroyObject();
}

// A bite counts only when there is a service to send it. The poison is a message of its own, sent
// after the damage and only with the venom skill learnt.
void Snake::BiteEnemy(const Collider& enemy) {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service) return;
    const Ref<RigidBody> body = enemy.Body();
    service->Send("dmgE", enemy.Name(), body ? body->Velocity() : Vec3(0), true, SkillName, true);
    const Ref<PlayerSpecialSkills> skills = m_Creator->PSkills;
    if (skills && skills->SkillLevel(VenomName) > 0) service->Send("skillPoisE", enemy.Name(), VenomName);
    ++Attacks;
}

void Snake::BiteLocalPlayer(const Collider& player) {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // The snake may touch any player, yet only the one at this device is reported here; other
    // players' bites are left to their own clients.
    if (!local || !service || player.TheObject() != local->TheObject()) return;
    // Only a bite that the rules of a fight allow: a fighting area, another player, a living one, no guild mate.
    const Ref<PlayerOtherData> attacker = m_Creator->Get<PlayerOtherData>();
    const Ref<PlayerOtherData> victim = local->Get<PlayerOtherData>();
    if (!attacker || !victim || !Main::WillPVPHit(*attacker, *victim)) return;
    const Ref<RigidBody> body = local->Get<RigidBody>();
    // The attacker is named as the creator, while the velocity is the victim's own.
    service->Send("dmgP", m_Creator->Name(), false, body ? body->Velocity() : Vec3(0), "Player", true, SkillName, true);
    const Ref<PlayerSpecialSkills> skills = m_Creator->PSkills;
    // The poison carries the skill's value as a 16-bit whole number, where the message for an
    // enemy carries the skill's name.
    if (skills && skills->SkillLevel(VenomName) > 0)
        service->Send("pPois", Truncate<std::uint16_t>(skills->GetSkillVal1Output(VenomName)));
    ++Attacks;
}

SnakeAIPresser::SnakeAIPresser() : THINK_INTERVALS(0.5f) {}

VH_DESCRIBE(SnakeAIPresser, AIPresser, ThinkElapsed)

void SnakeAIPresser::OnStart() {
    AIPresser::OnStart();
    if (const Ref<Snake> snake = Get<Snake>()) Creator = snake->Creator();
    // A random start within the interval keeps snakes made together from all searching in the same
    // frame. One that starts at 0.3 first thinks after another 0.2 seconds.
    ThinkElapsed = Random::Range(0, THINK_INTERVALS);
}

void SnakeAIPresser::OnFrame() {
    ThinkElapsed += Time::Delta();
    if (ThinkElapsed <= THINK_INTERVALS) return;
    // Starting again from zero drops what ran over, so two thoughts are never less than the
    // interval apart.
    ThinkElapsed = 0;
    if (const Ref<Object> target = NearestTarget()) PressDirValuesTowardsTarget(target->Position());
}

Ref<Object> SnakeAIPresser::NearestTarget() const {
    // Outside the fighting areas only enemies are sought, so nobody has to be excluded.
    if (!AllStats::IsCurrentAreaPVP()) return Utils::FindNearestObjectWithTag("Enemy", Position(), TargetReach);
    std::vector<Ref<Object>> excluded;
    const Ref<PlayerOtherData> social = Creator ? Creator->Get<PlayerOtherData>() : nullptr;
    if (social && !social->Guild().empty()) {
        // A guild's members are all left out; a creator without a guild leaves out only himself.
        excluded = PlayerOtherData::GuildMembers(social->Guild());
    } else if (Creator) {
        excluded.push_back(Creator->TheObject());
    }
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        // The dead still stand in the list of players, so they are excluded by their health.
        if (player && player->Health() == 0) excluded.push_back(player->TheObject());
    }
    return Utils::FindNearestObjectWithTag("Player", Position(), TargetReach, excluded);
}

}  // namespace vh
