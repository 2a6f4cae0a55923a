/*
 * Drops coconuts from a struck palm and splits each where it lands. PalmTree frees the front body
 * of Coconuts; the contact that ends its fall reaches Coconut, which clones its object to get the
 * second half, strips both of what made them dangerous and throws them apart.
 */
#include "world/props/palm_tree.h"

#include "core/destroy_along_with.h"
#include "enemies/attacks/enemy_projectile.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "engine/render/rendering.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "world/props/weapon_names.h"

namespace vh {

VH_DESCRIBE(Coconut, Component, CoconutSplit_texture)
VH_DESCRIBE(PalmTree, Component, Coconuts)

namespace {

/// What made a falling coconut dangerous; a half is only a shell.
void DisarmHalf(Object& half) {
    if (const Ref<Coconut> coconut = half.Get<Coconut>()) coconut->DestroyComponent();
    if (const Ref<EnemyProjectile> projectile = half.Get<EnemyProjectile>()) projectile->DestroyComponent();
    if (const Ref<TrailRenderer> trail = half.Get<TrailRenderer>()) trail->DestroyComponent();
}

}  // namespace

void Coconut::OnContactEnter(const Contact&) {
    // A landing can bring several contacts, and each further split would make another clone.
    if (HasSplit) return;
    HasSplit = true;
    Split();
}

void Coconut::Split() {
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->Play();
    if (const Ref<SpriteRenderer> drawing = Get<SpriteRenderer>(); drawing && CoconutSplit_texture) {
        drawing->Sprite = CoconutSplit_texture;
    }
    const Ref<DestroyAfterTime> expiry = TheObject()->Get<DestroyAfterTime>() ? TheObject()->Get<DestroyAfterTime>()
                                                                              : TheObject()->Add<DestroyAfterTime>();
    // This is set before the cloning, so that the copy carries the same lifetime.
    expiry->TimeToDestroy = HalvesLast;

    const Ref<Object> other = TheObject()->Clone(Placement(Position(), Rotation(), Parent()));
    // The copy is marked at once, so a contact of its own cannot split it again.
    if (const Ref<Coconut> copy = other->Get<Coconut>()) copy->HasSplit = true;
    // Only the original is heard cracking.
    if (const Ref<AudioSource> source = other->Get<AudioSource>()) source->SetEnabled(false);
    DisarmHalf(*other);
    DisarmHalf(*TheObject());
    Scatter(*TheObject());
    Scatter(*other);
}

void Coconut::Scatter(Object& half) {
    const Ref<RigidBody> body = half.Get<RigidBody>();
    if (!body) return;
    body->SetAngularVelocity({0, 0, static_cast<float>(Random::Integer(-17, 17))});
    // The upward speed is at least 2, so both halves hop before they roll.
    body->SetVelocity({static_cast<float>(Random::Integer(-6, 6)), static_cast<float>(Random::Integer(2, 6)), 0});
}

void PalmTree::OnStart() {
    Rendering::QualityChangedDispatcher->Add(this, &PalmTree::OnQualityChanged);
    // The dispatcher tells of changes, so the present level has to be applied by hand.
    OnQualityChanged(Rendering::QualityLevel());
}

void PalmTree::OnQualityChanged(int quality) {
    // Level 1 removes the component and level 2 keeps it. The tree itself stays, and raising the
    // quality later does not bring the component back.
    if (quality < LowestQuality) DestroyComponent();
}

void PalmTree::OnTriggerEnter(const Contact& contact) {
    if (IsBeingDestroyed() || !contact.Other || !WeaponNames::IsBlade(contact.Other->Name())) return;
    // A coconut that is gone already is passed over.
    while (!Coconuts.empty() && !Coconuts.front()) Coconuts.erase(Coconuts.begin());
    if (Coconuts.empty()) {
        DestroyComponent();
        return;
    }
    // A body that is no longer kinematic is moved by physics, so the coconut falls.
    Coconuts.front()->IsKinematic = false;
    Coconuts.erase(Coconuts.begin());
    // With the last coconut gone there is nothing left to react to, so only the component is
    // removed.
    if (Coconuts.empty()) DestroyComponent();
}

}  // namespace vh
