/*
 * Carries an enemy's shot from `Init` to its hit. A contact first reports damage to the local
 * player, if it struck him, and then may replace the shot with particles. `CanDamage` links the
 * contact methods: a hit or coming to rest clears it, and from then on the shot reports nothing.
 */
#include "enemies/attacks/enemy_projectile.h"

#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy_info.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "session/network_service.h"

namespace vh {

namespace {

using DamageStuff::DamageType;

constexpr int HitParticlesQuality = 2;
/// Slower than this on every axis, a shot lies still and hurts nobody.
constexpr float RestingSpeed = 0.2f;

}  // namespace

VH_DESCRIBE(EnemyProjectile, Component, HitParticles, ParticlesScale, FaceVelocityDirection, RemoveOnCollision,
            DmgMultiplier, DmgType, SecondDmgType)

void EnemyProjectile::Init(const Ref<EnemyInfo>& maker, bool knocksDown) {
    InitCalled.Set();
    EnemyCreatedFrom = maker;
    KnocksDown = knocksDown;
    const Ref<Collider> own = Get<Collider>(), theirs = maker ? maker->Get<Collider>() : nullptr;
    // Keeps the shot from hitting its maker as it leaves.
    if (own && theirs) own->Ignore(theirs);
}

void EnemyProjectile::OnStart() {
    InitCalled.Require(*this);
    RB = Require<RigidBody>();
    if (FaceVelocityDirection) Run(FaceFlight());
}

Routine EnemyProjectile::FaceFlight() {
    while (true) {
        // At zero velocity there is no direction, so the last rotation is kept.
        const Vec3 velocity = RB->Velocity();
        // The drawing's x axis points along the flight.
        if (glm::length(velocity) > 0) RB->TheObject()->SetRotation(LookRotation(velocity) * FromAngles(0, -90, 0));
        co_await NextFrame();
    }
}

void EnemyProjectile::OnContactEnter(const Contact& contact) {
    // Must come before the shot is destroyed below.
    Report(contact);
    // Both must be set for the shot to vanish; otherwise it stays and can come to rest.
    if (!HitParticles || !RemoveOnCollision) return;
    const Ref<Renderer> drawing = FindInChildren<Renderer>();
    // The burst is skipped at low quality or out of sight, but the shot is destroyed all the same.
    if (Rendering::QualityLevel() >= HitParticlesQuality && drawing && drawing->IsVisible()) {
        SetActive(false);
        const Ref<Object> burst = Instantiate(HitParticles, Placement(Position()));
        burst->SetScale(ParticlesScale);
        if (const Ref<AudioSource> speaker = burst->Get<AudioSource>()) speaker->SetVolume(ParticlesScale);
    }
    DestroyObject();
}

void EnemyProjectile::OnContactStay(const Contact&) {
    const Vec3 velocity = RB->Velocity();
    if (std::abs(velocity.x) < RestingSpeed && std::abs(velocity.y) < RestingSpeed &&
        std::abs(velocity.z) < RestingSpeed) {
        CanDamage = false;
    }
}

void EnemyProjectile::Report(const Contact& contact) {
    if (!CanDamage || !EnemyCreatedFrom || !contact.Other || !contact.Other->Body()) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    // One shot hurts once. It is cleared only here, after the player is found, so a bounce off a
    // wall leaves the shot harmful.
    CanDamage = false;
    // Poison has its own message with just the enemy's type; knockdown, multiplier and second type
    // are not sent.
    if (DmgType == DamageType::POISON) return EnemyReport::Send(*service, "pPois", EnemyCreatedFrom->EnemyType());
    Message report = EnemyReport::DamageHead(*EnemyCreatedFrom, KnocksDown, EnemyReport::VelocityOf(contact.Other));
    // The extras go by position, so a type needs the multiplier before it even when that is 1:
    // fire adds 1, then 2. A plain physical hit adds nothing.
    if (DmgMultiplier != 1 || DmgType != DamageType::PHYSICAL) report.Add(DmgMultiplier);
    if (DmgType != DamageType::PHYSICAL) {
        report.Add(static_cast<std::uint8_t>(DmgType));
        // A second type is sent only behind a first one that is not physical.
        if (SecondDmgType != DamageType::PHYSICAL) report.Add(static_cast<std::uint8_t>(SecondDmgType));
    }
    EnemyReport::Send(*service, report);
}

}  // namespace vh
