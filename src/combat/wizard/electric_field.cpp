/*
 * Keeps a lightning sphere on its caster and, while a foe stays in its trigger, sends a shock to
 * the room at fixed intervals. Init sizes and attaches the sphere and subscribes it to room
 * messages and scene loads, either of which can end it. OnTriggerStay does the rest: it decides
 * whether this client may report the foe, waits for the interval, picks the weapon that deals the
 * damage and sends it.
 */
#include "combat/wizard/electric_field.h"

#include "backend/message.h"
#include "combat/wizard/force_field.h"
#include "core/destroy_along_with.h"
#include "core/main.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/position_constraint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float DualShockInterval = 0.5f;
constexpr const char* SkillName = "electric field";

Vec3 VelocityOf(const Object& object) {
    const Ref<RigidBody> body = object.Get<RigidBody>();
    return body ? body->Velocity() : Vec3(0);
}

}  // namespace

VH_DESCRIBE(ElectricField, Component, LastShockTime, DoDamageFromPrimary)

void ElectricField::Init(const Ref<PlayerSpecialSkills>& creator, float scaleSize) {
    Initialized.Set();
    Caster = creator;
    // The size is a diameter: 4 gives sparks and trigger alike a radius of 2, so what is seen
    // matches what is hit.
    const float radius = scaleSize * 0.5f;
    if (const Ref<ParticleSystem> sparks = Get<ParticleSystem>()) sparks->Radius = radius;
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetRadius(radius);
    const Ref<Object> leader = creator ? creator->TheObject() : Ref<Object>();
    if (leader) (Has<PositionConstraint>() ? Get<PositionConstraint>() : Add<PositionConstraint>())->Follow(leader);
    DestroyAlongWith::Bind(*this, leader);
    if (creator && creator->Has<NetworkService>()) KeepAcrossScenes();
    if (const Ref<NetworkService> primary = NetworkService::PrimaryService())
        primary->NewMessageDispatcher.Add(this, &ElectricField::OnMessage);
    Scenes::LoadedDispatcher->Add(this, &ElectricField::OnSceneLoaded);
}

bool ElectricField::OnMessage(const Message& message) {
    if (message.Type() != "fFieldEnd" || !Caster || message.GetString(0, "") != Caster->Name()) return false;
    DestroyObject();
    return true;
}

void ElectricField::OnSceneLoaded(const Ref<Scene>& scene) {
    // Like the field and its orbs, it ends where no area is.
    if (scene && !ForceField::IsAreaScene(scene->Name())) DestroyObject();
}

void ElectricField::OnTriggerStay(const Contact& contact) {
    const Ref<NetworkService> primary = NetworkService::PrimaryService();
    // A field that a scene load has ended is not asked where it is.
    if (!Caster || !contact.Other || !primary || IsBeingDestroyed()) return;
    const Ref<Object> other = contact.Other->TheObject();
    const Ref<PlayerOtherData> attacker = Caster->Get<PlayerOtherData>();
    const Ref<PlayerOtherData> victim = other->Get<PlayerOtherData>();
    // An enemy is reported by the caster's own client and a player by the victim's own, so the
    // other clients in the room stay silent about the same shock.
    const bool enemy = other->HasTag("Enemy") && Caster->Name() == primary->Name();
    const bool player = other->HasTag("Player") && other->Get<NetworkService>() == primary && attacker && victim &&
                        Main::WillPVPHit(*attacker, *victim);
    if (!enemy && !player) return;

    const Ref<PlayerStatsEquips> stats = Caster->Get<PlayerStatsEquips>();
    if (!stats) return;
    const bool dual = stats->IsDualWielding() && stats->SecondaryWeaponClassType() == WeaponStat::ClassType::Wizard;
    const auto now = static_cast<float>(Time::SinceSceneLoad());
    // One clock serves all foes inside, so the first contact after the interval takes the shock
    // and the others wait. After a shock at 10.0 the next comes later than 11.0, or later than
    // 10.5 with two wands.
    if (now <= LastShockTime + (dual ? DualShockInterval : SHOCK_INTERVALS)) return;
    // Two wands take turns; as the flag starts true, the first such shock counts for the second
    // weapon. Otherwise the first weapon deals it, unless a shield is in use.
    if (dual && !stats->IsUsingShield()) {
        DoDamageFromPrimary = !DoDamageFromPrimary;
    } else {
        DoDamageFromPrimary = !stats->IsUsingShield();
    }
    const Vec3 velocity = VelocityOf(*other);
    if (enemy) {
        primary->Send("dmgE", other->Name(), velocity.x, velocity.y, velocity.z, DoDamageFromPrimary, SkillName);
    } else {
        primary->Send("dmgP", Caster->Name(), false, velocity.x, velocity.y, velocity.z, other->Tag(),
                      DoDamageFromPrimary, SkillName);
    }
    // Set only after a shock was sent, so contacts that were turned away above do not delay the
    // next one.
    LastShockTime = now;
}

}  // namespace vh
