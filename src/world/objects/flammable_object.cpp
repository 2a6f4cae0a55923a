/*
 * Lights, feeds and puts out the fire of one object. Contacts come in through OnTriggerEnter and
 * OnContactEnter and room messages through OnMessage; the paths meet in Ignite and EndFire, which
 * share OnFire, Fire and Fire_particles. With ServerOnly set, contacts never change the flames
 * here: meeting water only sends a message, and OnMessage does the lighting and the ending.
 * Without it, Ignite also sets the timer that ends the fire. While OnFire holds, a touched player
 * is sent the burn through the network service on that player's own object.
 */
#include "world/objects/flammable_object.h"

#include "backend/message.h"
#include "combat/projectiles/arrow_bullet.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/water_volume.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "session/master_client.h"
#include "session/network_service.h"
#include "world/drops/item_upgrades.h"

namespace vh {

VH_DESCRIBE(FlammableObject, Component, Fire_template, FireExtinguishSound, ServerOnly, FirePower, AlreadyOnFire,
            IgniteOthersViaTrigger, Fire, OnFire, Ignite, EndFire)

namespace {

constexpr float ExtinguishVolume = 0.9f;
/// What a fire upgrade adds to an item's type.
constexpr std::string_view FireUpgrade = "_f";

}  // namespace

void FlammableObject::OnStart() {
    // Only the flag is set, and no flames are instantiated. Such an object can burn players from
    // the start, and a later Ignite returns at once.
    if (AlreadyOnFire) OnFire = true;
    if (ServerOnly) NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &FlammableObject::OnMessage);
}

void FlammableObject::Ignite() {
    if (OnFire) return;
    OnFire = true;
    Fire = Instantiate(Fire_template, Placement(TheObject()));
    if (Fire) {
        Fire->SetLocalPosition(Vec3(0));
        Fire->SetLocalRotation(LocalRotation());
        // The list has to be filled before the shape and the rate are set below, since both
        // setters walk it.
        Fire_particles = Fire->FindAllInChildren<ParticleSystem>();
    }
    const Ref<Collider> collider = GetNonTriggerCollider();
    SetParticleShapes(*collider);
    const Vec3 size = collider->WorldBounds().Size();
    // The rate grows with the volume of the collider's world bounds. A box of 1 by 2 by 0.5 has
    // volume 1, so its flames emit 17 a second and its smoke 17 / 18, about 0.94.
    SetFlameEmissionRate(size.x * size.y * size.z * FlamesPerVolume);
    // A fire driven by the room gets no timer, as it waits for "endBurn".
    if (!ServerOnly) After(LocalFireSeconds, &FlammableObject::EndFire);
}

void FlammableObject::EndFire() {
    // A fire that burns from the start has no flames of ours to put out.
    if (!OnFire || !Fire) return;
    // The light goes at once, while the particle systems are kept and only told to stop looping.
    if (const Ref<Light> light = Fire->FindInChildren<Light>()) light->DestroyObject();
    for (const Ref<ParticleSystem>& flames : Fire->FindAllInChildren<ParticleSystem>()) flames->Loop = false;
    // Clearing the flag lets a later Ignite build a new fire, which then takes this one's place in
    // Fire.
    OnFire = false;
}

Ref<Collider> FlammableObject::GetNonTriggerCollider() const {
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>()) {
        if (!collider->IsTrigger()) return collider;
    }
    throw GameError("This object must have a non-trigger collider on it to catch fire.");
}

void FlammableObject::SetParticleShapes(const Collider& collider) {
    Vec3 position = collider.Center(), scale{1};
    bool scaled = true;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        scale = box->Size();
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // The radius is doubled to give a full width. An upright capsule of radius 0.5 and height
        // 2 becomes the scale {1, 2, 1}.
        const float across = 2 * capsule->Radius(), along = capsule->Height();
        switch (capsule->Direction()) {
            case CapsuleAxis::X: scale = {along, across, across}; break;
            case CapsuleAxis::Y: scale = {across, along, across}; break;
            case CapsuleAxis::Z: scale = {across, across, along}; break;
        }
    } else if (dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere passes on only its centre; the flames keep the shape scale they already have.
        scaled = false;
    } else {
        throw GameError("Unsupported collider type.");
    }
    for (const Ref<ParticleSystem>& flames : Fire_particles) {
        if (!flames) continue;
        flames->ShapeAngles = Angles();
        flames->ShapePosition = position;
        if (scaled) flames->ShapeScale = scale;
    }
}

float FlammableObject::FlameEmissionRate() const {
    for (const Ref<ParticleSystem>& flames : Fire_particles) {
        if (flames) return flames->Rate;
    }
    return 0;
}

void FlammableObject::SetFlameEmissionRate(float rate) {
    for (const Ref<ParticleSystem>& flames : Fire_particles) {
        // Smoke is told apart by the name of its object alone, so renaming that object would give
        // it the full rate of the flames.
        if (flames) flames->Rate = flames->Name() == "smoke" ? rate / SmokeShare : rate;
    }
}

bool FlammableObject::IsIgniter(const Collider& other) {
    if (const Ref<ItemUpgrades> upgrades = other.Get<ItemUpgrades>(); upgrades && upgrades->OnFire()) return true;
    if (other.Name() != "Arrow(Clone)" && other.Name() != "Bullet(Clone)") return false;
    const Ref<ArrowBullet> shot = other.Get<ArrowBullet>();
    const Ref<PlayerStatsEquips> shooter = shot ? shot->PlayerCreatedFrom() : Ref<PlayerStatsEquips>();
    // The shot decides which of the shooter's weapons is looked at. A shot without a known shooter
    // lights nothing.
    return shooter && Contains(shot->FromPrimary() ? shooter->Weapon() : shooter->Weapon2(), FireUpgrade);
}

void FlammableObject::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other) return;
    const Collider& other = *contact.Other;
    // Lighting comes before the OnFire test, so the very touch that ignites the object can go on
    // to the checks below.
    if (!ServerOnly && IsIgniter(other)) Ignite();
    if (!OnFire) return;
    if (other.Parent() && other.Has<WaterVolume>()) MeetWater();
    if (IgniteOthersViaTrigger) BurnPlayer(other);
}

void FlammableObject::OnContactEnter(const Contact& contact) {
    // Solid contacts burn players whatever IgniteOthersViaTrigger says; that flag governs only the
    // trigger path.
    if (OnFire && contact.Other) BurnPlayer(*contact.Other);
}

void FlammableObject::MeetWater() {
    if (!ServerOnly) return EndFire();
    // The room puts out its own fires; each client only tells it of the water.
    if (HasTag("Player")) {
        if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("extinguishP");
        return;
    }
    const Ref<NetworkService> primary = NetworkService::PrimaryService();
    // Of the clients, only one whose primary service is connected and carries a MasterClient
    // reports the water. The name goes along because OnMessage picks its object by name.
    if (primary && primary->IsConnected() && primary->Has<MasterClient>()) primary->Send("extinguish", Name());
}

void FlammableObject::BurnPlayer(const Collider& other) {
    // A FirePower of 0 makes a fire that harms nobody.
    if (FirePower == 0 || !other.HasTag("Player")) return;
    const Ref<NetworkService> service = other.Get<NetworkService>();
    if (!service) return;
    // A player object without a FlammableObject cannot be burning already, so it is still sent the
    // burn.
    if (const Ref<FlammableObject> flammable = other.Get<FlammableObject>(); flammable && flammable->OnFire) return;
    service->Send("envBurn", FirePower);
}

// Returns true only for a start or end message whose first value is this object's name.
bool FlammableObject::OnMessage(const Message& message) {
    const bool start = message.Type() == "stBurn";
    if (!start && message.Type() != "endBurn") return false;
    if (message.GetString(0) != Name()) return false;
    if (start) {
        Ignite();
        return true;
    }
    EndFire();
    // The second value asks for the hiss and may be absent, so the count is tested before it is
    // read.
    if (message.Count() > 1 && message.GetBoolean(1) && FireExtinguishSound) {
        if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayOnce(FireExtinguishSound, ExtinguishVolume);
    }
    return true;
}

}  // namespace vh
