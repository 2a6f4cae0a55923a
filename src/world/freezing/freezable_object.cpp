/*
 * Puts an ice effect on an object and lets it fade again, as told by "frozen" and "unfrozen"
 * messages that carry the object's name. The reference to the effect is the whole state: while it
 * is set, freezing and thawing just switch the looping of its particles, and once the effect is
 * gone the next freeze builds a new one.
 */
#include "world/freezing/freezable_object.h"

#include "backend/message.h"
#include "core/destroy_along_with.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/position_constraint.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(FreezableObject, Component, IceEffect_template, Freeze_sound, Freeze, Unfreeze)

void FreezableObject::OnStart() {
    // On the run's list, so that a switched-off object still hears it.
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &FreezableObject::OnServerMessage);
}

bool FreezableObject::OnServerMessage(const Message& message) {
    const bool freezes = message.Type() == "frozen";
    if (!freezes && message.Type() != "unfrozen") return false;
    // The type of the first value is checked before it is read as a string, and a message for
    // another object is left alone.
    if (message.Count() == 0 || !std::holds_alternative<std::string>(message[0]) || message.GetString(0) != Name())
        return false;
    if (freezes) {
        Freeze();
    } else {
        Unfreeze();
    }
    return true;
}

void FreezableObject::Freeze() {
    // Ice that is still there, thawing or not, is kept going, with no second effect and no second
    // sound.
    if (IceEffect) return SetIceLooping(true);
    const Ref<Collider> collider = Get<Collider>();
    // Without a collider the ice is centred on the object's position.
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds{Position()};
    IceEffect = Instantiate(IceEffect_template, Placement(bounds.Center, NoRotation));
    if (const Ref<ParticleSystem> particles = IceEffect->FindInChildren<ParticleSystem>())
        particles->ShapeScale = bounds.Size();
    DestroyAlongWith::Bind(*IceEffect, TheObject());
    const Ref<PositionConstraint> constraint = IceEffect->Add<PositionConstraint>();
    // Keeps the ice on the middle of the collider rather than on the object's origin: an origin at
    // y 2 with a collider centred at y 3 gives an offset of 1.
    constraint->Offset = bounds.Center - Position();
    constraint->Follow(TheObject());
    const Ref<AudioSource> speaker = Get<AudioSource>();
    if (speaker && speaker->IsEnabledAndActive()) speaker->PlayOnce(Freeze_sound);
}

void FreezableObject::Unfreeze() {
    if (IceEffect) SetIceLooping(false);
}

void FreezableObject::SetIceLooping(bool loop) {
    // Needs a living IceEffect, which both callers check first.
    for (const Ref<ParticleSystem>& particles : IceEffect->FindAllInChildren<ParticleSystem>()) particles->Loop = loop;
}

}  // namespace vh
