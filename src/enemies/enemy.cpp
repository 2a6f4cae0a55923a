/*
 * Ties an enemy to the room's messages and keeps the shared lists of enemies and their positions.
 * Init names the enemy, replays the messages that were waiting for it and then subscribes to new
 * ones; OnServerMessage sorts both kinds by type. OnStart and OnStep record the enemy and its
 * place, and OnDestroy takes it off the list and stops the messages but leaves the last position.
 */
#include "enemies/enemy.h"

#include <algorithm>
#include "backend/message.h"
#include "combat/effects/damaging_explosion.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

namespace {

/// The messages that an enemy consumes when they name it.
bool IsForAnEnemy(const Message& message) {
    // The count and type are checked first because the callers go on to read the first value as a
    // string.
    return IsIn(message.Type(), {"eDmg", "eHeal", "removeE"}) && message.Count() > 0 &&
           std::holds_alternative<std::string>(message[0]);
}

}  // namespace

VH_DESCRIBE(Enemy, Component, DamageText_template, DeathParticles_template, PoisonCloud_template, ShockEffect_template,
            ShrapnelExplosion_template, UniqueDeathEffect_template, HealEffect_asset, PoisonDeathEffect_asset,
            FireDeath_asset, ElectricDeath_asset, IceDeath_asset, BodyHit_sound, UniqueHurt_sound, UniqueDeath_sound,
            DeathEffectPositionOffset, PrimaryColor, BreakApart, RandomizeBreakApart, CreateParticles, PlaySound)

Vec3 Enemy::GetSceneEnemyPosition(std::string_view name) {
    const auto found = AllEnemyPositions->find(name);
    return found == AllEnemyPositions->end() ? Vec3(0) : found->second;
}

void Enemy::Init(const std::string& name) {
    if (InitCalled) throw GameError("Init already called.");
    InitCalled = true;
    // The name comes before any message is looked at, since messages are matched against it.
    SetName(name);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service) return;
    // The room's list hands them over newest first; applied in the order they came, the health ends on the newest.
    std::vector<Message> waiting;
    // Messages are only collected here; true marks one as taken, false leaves it to others.
    NetworkService::CallUnprocessed(this, [this, &waiting](const Message& message) {
        if (!IsForAnEnemy(message) || message.GetString(0) != Name()) return false;
        waiting.push_back(message);
        return true;
    });
    // If the list holds 40 health left and then 70, walking it backwards applies 70 first and ends
    // on 40. The loop stops once a removal or a deadly hit has destroyed the enemy.
    for (auto each = waiting.rbegin(); each != waiting.rend() && !IsBeingDestroyed(); ++each) OnServerMessage(*each);
    service->NewMessageDispatcher.AddOfTypes(this, {"shrapnel", "eDmg", "eHeal", "removeE"}, &Enemy::OnServerMessage);
}

bool Enemy::OnServerMessage(const Message& message) {
    if (message.Type() == "shrapnel") {
        OnShrapnelMessage(message);
        // False even when this enemy burst, so that others can still react to the same message.
        return false;
    }
    if (!IsForAnEnemy(message) || message.GetString(0) != Name()) return false;
    if (message.Type() == "eDmg") return OnDamageMessage(message);
    if (message.Type() == "eHeal") return OnHealMessage(message);
    DestroyObject();
    return true;
}

void Enemy::OnShrapnelMessage(const Message& message) {
    // The values are the enemy's name, the player's name and a tag that this enemy must carry.
    if (message.Count() < 3 || message.GetString(0) != Name() || !HasTag(message.GetString(2))) return;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(message.GetString(1));
    if (!player || !player->Has<PlayerSpecialSkills>()) return;
    const Ref<Object> burst = Instantiate(ShrapnelExplosion_template, Placement(Position()));
    burst->Require<DamagingExplosion>()->Init(player->Get<PlayerOtherData>(), true, false);
}

void Enemy::PlaySound(const Asset<Sound>& clip) {
    const Ref<Animator> animator = FindInChildren<Animator>();
    // The clip is dropped, not delayed, while layer 0 changes state. An enemy without an Animator
    // always gets past this test.
    if (animator && animator->IsInTransition(0)) return;
    if (const Ref<AudioSource> speaker = Get<AudioSource>()) speaker->PlayOnce(clip);
}

// Init can replay damage and healing at once, and both use Info, so it has to be set before Init
// is called.
void Enemy::OnCreate() { Info = Get<EnemyInfo>(); }

void Enemy::OnStart() {
    m_AllEnemies->push_back(this);
    (*AllEnemyPositions)[Name()] = Position();
    // The places of the dead belong to the area that they died in.
    Scenes::UnloadedDispatcher->Add(this, [] { AllEnemyPositions->clear(); });
}

void Enemy::OnStep() { (*AllEnemyPositions)[Name()] = Position(); }

void Enemy::OnDestroy() {
    // The position entry stays, so GetSceneEnemyPosition still answers for a dead enemy until a
    // scene is unloaded.
    std::erase(*m_AllEnemies, Ref<Enemy>(this));
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->NewMessageDispatcher.Remove(this);
}

}  // namespace vh
