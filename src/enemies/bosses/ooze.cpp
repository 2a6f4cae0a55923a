/*
 * Runs two poisonous bodies, a small ooze and the ooze horror. Either one reports poison to the
 * room when it touches a player for whom a local service is found. While an ooze stays in contact
 * with a horror, the master client also sends a heal message, held back by a timer that frames
 * advance and a sent message resets. The horror's skulls come from an animation event, which aims
 * one at each listed player.
 */
#include "enemies/bosses/ooze.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/master_client.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float RoarChance = 0.3f;
// The lift is added to a direction of length one before the speed is applied, so a level throw
// leaves at 15 along the ground and 0.2 * 15 = 3 upwards.
constexpr float SkullSpeed = 15, SkullLift = 0.2f;
/// Skulls leave the front of the horror for players nearer the viewer, and its back for the others.
constexpr float SkullFrontDepth = -0.7f, SkullBackDepth = 1;
constexpr int LeastSpin = -50, MostSpin = 50;

/// The ooze horror that a body belongs to, if it is one.
bool IsOozeHorror(const Ref<Collider>& touched) {
    if (!touched) return false;
    const Ref<Object> body = touched->TheObject();
    // The tag is tested before the info is looked up, and a body lacking either one counts as no
    // horror.
    const Ref<EnemyInfo> info = body && body->HasTag("Enemy") ? body->Get<EnemyInfo>() : nullptr;
    return info && info->EnemyType() == "ooze horror";
}

/// Poisons the local player at a touch, in the name of the kind.
void PoisonAtTouch(const Contact& contact, std::string_view kind) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    if (const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true)) {
        EnemyReport::Send(*service, "pPois", std::string(kind));
    }
}

}  // namespace

VH_DESCRIBE(Ooze, Component, HeadTopBack_texure, HeadTop, BossHealRate)
VH_DESCRIBE(OozeHorror, Component, Roar_sound, Skull_template, CreateProjectiles)

void Ooze::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    TheMover = Require<BasicWalkMover>();
    RB = Get<RigidBody>();
    // The front picture is whatever the renderer shows at the start, so it has to be kept before
    // OnStep first swaps in the back one.
    if (HeadTop) HeadTopFront_texture = HeadTop->Sprite;
    MeleeKinds::ShowBlows(*this, TheAnimator);
}

// The count starts at 0, so a new ooze must wait out BossHealRate before its first feeding.
void Ooze::OnFrame() { TimeSinceLastBossHeal += Time::Delta(); }

void Ooze::OnStep() {
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    if (HeadTop && HeadTopBack_texure)
        MeleeKinds::FaceAway(HeadTop, HeadTopFront_texture, HeadTopBack_texure, TheMover);
}

void Ooze::OnLateFrame() { TheAnimator->SetBool("isBeingHit", false); }

void Ooze::OnContactEnter(const Contact& contact) {
    PoisonAtTouch(contact, "ooze");
    // The first touch also counts as a stay, so an ooze whose wait is already over feeds at once.
    OnContactStay(contact);
}

void Ooze::OnContactStay(const Contact& contact) {
    if (TimeSinceLastBossHeal < BossHealRate || !IsOozeHorror(contact.Other)) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // The master client feeds for everybody; the room heals the horror and tells all.
    if (!service || !service->IsConnected() || !service->Has<MasterClient>()) return;
    EnemyReport::Send(*service, Message("healBoss"));
    // Reset only after a message went out: a client that is not the master keeps its full count,
    // and can feed at once if it becomes the master.
    TimeSinceLastBossHeal = 0;
}

void OozeHorror::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    Presser = Get<InputPresser>();
    MeleeKinds::ShowBlows(*this, TheAnimator, [this] {
        const Ref<AudioSource> speaker = Get<AudioSource>();
        if (speaker && Roar_sound && Random::Chance(RoarChance)) speaker->PlayOnce(Roar_sound);
    });
    if (Presser) {
        Presser->AttackChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isAttackPressed", pressed); });
    }
}

void OozeHorror::OnLateFrame() { TheAnimator->SetBool("isBeingHit", false); }

void OozeHorror::CreateProjectiles() {
    if (!Skull_template) return;
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        if (!player) continue;
        // A player at the same depth counts as behind. With the horror at z 5 and a player at z 3,
        // the skull starts at z 4.3.
        const float depth = player->Position().z < Position().z ? SkullFrontDepth : SkullBackDepth;
        const Ref<Object> skull = Instantiate(Skull_template, Placement(Position() + Vec3(0, 0, depth)));
        skull->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), true);
        const Ref<RigidBody> body = skull->Get<RigidBody>();
        if (!body) continue;
        const Vec3 way = player->Position() - skull->Position();
        // The aim runs from the skull's own start, not from the horror. A skull that starts
        // exactly on the player has no direction, and the test avoids dividing by zero; it then
        // only rises, at 3.
        const Vec3 direction = Length(way) > 0 ? way / Length(way) : Vec3(0);
        body->SetVelocity((direction + Vec3(0, SkullLift, 0)) * SkullSpeed);
        body->SetAngularVelocity({0, 0, static_cast<float>(Random::Integer(LeastSpin, MostSpin))});
    }
}

void OozeHorror::OnContactEnter(const Contact& contact) { PoisonAtTouch(contact, "ooze horror"); }

}  // namespace vh
