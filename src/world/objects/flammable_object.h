#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Collider;
class Message;
class ParticleSystem;

/// The fire of a world object or of a player. A fire that the room drives is lit and ended only by its messages; any
/// other burns for a few seconds on each client by itself, or until it meets water.
class FlammableObject final : public Component {
public:
    static constexpr double LocalFireSeconds = 5;
    /// Flames a second for each cubic unit of what burns.
    static constexpr float FlamesPerVolume = 17;
    /// Smoke rises slower than the flames.
    static constexpr float SmokeShare = 18;

    void Describe(Members& members) override;

    void Ignite();
    void EndFire();
    bool OnMessage(const Message& message);

    /// Of the first flame system.
    float FlameEmissionRate() const;
    /// Every flame system emits so many a second, and the smoke a share of it.
    void SetFlameEmissionRate(float rate);

    /// The first collider of the object or its children that blocks; throws when there is none.
    Ref<Collider> GetNonTriggerCollider() const;
    /// Makes the flames rise from the whole of the collider.
    void SetParticleShapes(const Collider& collider);

    bool IsOnFire() const { return OnFire; }

    Asset<Template> Fire_template;
    Asset<Sound> FireExtinguishSound;
    bool ServerOnly = false;
    std::uint32_t FirePower = 10;
    bool AlreadyOnFire = false;
    bool IgniteOthersViaTrigger = false;
    Ref<Object> Fire;
    std::vector<Ref<ParticleSystem>> Fire_particles;
    bool OnFire = false;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnContactEnter(const Contact& contact) override;

    /// Whether what entered lights this fire: a fire arrow or bullet, or a weapon whose fire upgrade shows.
    static bool IsIgniter(const Collider& other);
    void MeetWater();
    /// Burns the local player who came too close, unless he burns already.
    void BurnPlayer(const Collider& other);
};

}  // namespace vh
