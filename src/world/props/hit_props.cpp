/*
 * Gives props their small reactions to a touch, a blow or a shaken camera. The components do not
 * depend on one another: some act directly on a contact, with WeaponNames deciding which colliders
 * count where a weapon is needed, GotoAnimationWhenHit listens to the PlaySoundEffectOnHit it
 * requires, and WobbleWhenScreenShake listens to Shaker.
 */
#include "world/props/hit_props.h"

#include "core/shaker.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "world/objects/play_sound_effect_on_hit.h"
#include "world/props/weapon_names.h"

namespace vh {

VH_DESCRIBE(ActivateRigidBodyOnHit, Component, TheRigidBody)
VH_DESCRIBE(CuttableObject, Component, CutEffect_template)
VH_DESCRIBE(DestroyOnImpact, Component, ImpactEffect_template)
VH_DESCRIBE(GotoAnimationWhenHit, Component, AnimationName)
VH_DESCRIBE(ShakeWhenHit, Component, HitSound, ShakeAmount, ShakeDuration)

void ActivateRigidBodyOnHit::OnContactEnter(const Contact&) {
    // An assigned body wins over the object's own, so touching one object can release another.
    const Ref<RigidBody> body = TheRigidBody ? TheRigidBody : Get<RigidBody>();
    if (body) body->IsKinematic = false;
}

void CuttableObject::OnTriggerEnter(const Contact& contact) {
    // Two blades may strike before the object is gone; the last test keeps the second from leaving
    // another puff.
    if (!contact.Other || !WeaponNames::IsBlade(contact.Other->Name()) || IsBeingDestroyed()) return;
    if (CutEffect_template) {
        const Ref<Renderer> drawing = FindInChildren<Renderer>();
        // The effect goes to the middle of what is drawn, and to the object's position only when
        // there is no renderer.
        const Vec3 middle = drawing ? drawing->WorldBounds().Center : Position();
        Instantiate(CutEffect_template, Placement(middle, NoRotation));
    }
    DestroyObject();
}

void DestroyOnImpact::OnContactEnter(const Contact&) {
    if (IsBeingDestroyed()) return;
    if (ImpactEffect_template) Instantiate(ImpactEffect_template, Placement(Position()));
    DestroyObject();
}

void GotoAnimationWhenHit::OnStart() {
    Require<PlaySoundEffectOnHit>()->HitDispatcher.Add(this, &GotoAnimationWhenHit::OnHit);
}

void GotoAnimationWhenHit::OnHit(Ref<PlayerStatsEquips>, bool, bool) {
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play(AnimationName);
}

void MoveWhenHitByWeapon::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other) return;
    const std::string& name = contact.Other->Name();
    if (!WeaponNames::IsAnyWeapon(name)) return;
    const Ref<RigidBody> body = Get<RigidBody>();
    if (!body) return;
    const Vec3 away = Position() - contact.Other->Position();
    // Normalizing a vector of zero length would give no valid direction, so a weapon at the same
    // position stops the body instead. An offset of {3, 4, 0} becomes {0.6, 0.8, 0}, which an
    // arrow turns into the velocity {1.8, 2.4, 0}.
    const Vec3 direction = glm::length(away) > 0.00001f ? glm::normalize(away) : Vec3(0);
    const float speed = name == "Arrow(Clone)" ? 3.0f : name == "Bullet(Clone)" ? 1.0f : 6.0f;
    // The velocity is replaced, not added to, so quick blows do not build up speed.
    body->SetVelocity(direction * speed);
}

void ShakeWhenHit::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !WeaponNames::IsBlade(contact.Other->Name())) return;
    Shaker::StartShake(TheObject(), ShakeDuration, ShakeAmount);
    if (!HitSound) return;
    if (const Ref<AudioSource> source = contact.Other->FindInParents<AudioSource>();
        source && source->IsEnabledAndActive()) {
        source->PlayOnce(HitSound);
    }
}

void WobbleWhenScreenShake::OnEnable() {
    Shaker::ObjectShakenDispatcher->Add(this, &WobbleWhenScreenShake::OnObjectShaken);
}

// Paired with OnEnable, so that the shared dispatcher does not go on calling a disabled component.
void WobbleWhenScreenShake::OnDisable() { Shaker::ObjectShakenDispatcher->Remove(this); }

void WobbleWhenScreenShake::OnObjectShaken(Ref<Object> object, std::uint32_t, float magnitude) {
    if (!object || !object->HasTag("MainCamera")) return;
    const Ref<RigidBody> body = Get<RigidBody>();
    if (!body) return;
    // Four draws of nine lean it one way, five the other.
    const float sign = Random::Integer(1, 10) < 5 ? -1.0f : 1.0f;
    // A magnitude of 0.04 gives an impulse of 2 to one side or the other.
    body->AddTorqueImpulse({0, 0, sign * magnitude * TorquePerMagnitude});
}

}  // namespace vh
