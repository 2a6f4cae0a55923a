/*
 * Turns presses into animator flags and lets the animation call back: Summon() and ThrowBoxes()
 * run as events of the clips, not at the press itself. Saplings take another way, as the room
 * announces them with "e" messages and OnSpawn() adds only the effect at their place. Slams are
 * found by trigger contact, shown for whichever player is struck, and reported only by the client
 * whose own player it was.
 */
#include "enemies/bosses/lumbercore.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float RoarChance = 0.3f;
constexpr float ThrowReach = 30, BoxSpeed = 18, NoDirection = 0.00001f;
constexpr int LeastSpin = -50, MostSpin = 50;
constexpr float AuraGrowth = 2.5f, SummonEffectRise = 0.1f, HitEffectTowardsViewer = 0.2f;
/// A slam throws the player up and back towards the viewer, the way it faces.
constexpr std::int32_t SlamUp = 5, SlamBack = -16;

}  // namespace

VH_DESCRIBE(Lumbercore, Component, Roar_sound, WoodBox_template, SummonAura_template, SpawnedSummon_template,
            HitPlayer_template, LeftHandBox, RightHandBox, Summon, ThrowBoxes)

void Lumbercore::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    Presser = Get<InputPresser>();
    EInfo = Get<EnemyInfo>();
    // The callback handed over here roars with a chance of 0.3, and stays quiet without a speaker
    // or a sound.
    MeleeKinds::ShowBlows(*this, TheAnimator, [this] {
        const Ref<AudioSource> speaker = Get<AudioSource>();
        if (speaker && Roar_sound && Random::Chance(RoarChance)) speaker->PlayOnce(Roar_sound);
    });
    MeleeKinds::FollowAttack(*this, Presser, TheAnimator);
    if (Presser) {
        Presser->Special1ChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isSummonPressed", pressed); });
        Presser->Special2ChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isThrowPressed", pressed); });
    }
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->NewMessageDispatcher.Add(this, &Lumbercore::OnSpawn);
    }
}

// The service is not part of this object, so the handler is taken off it here; otherwise a later
// message could reach a giant that is gone. The service may have ended first, hence the check.
void Lumbercore::OnDestroy() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->NewMessageDispatcher.Remove(this);
}

// Whatever raised the flag during a frame, it is down again at the end of it, so one hit does not
// keep the animation flinching.
void Lumbercore::OnLateFrame() { TheAnimator->SetBool("isBeingHit", false); }

bool Lumbercore::OnSpawn(const Message& message) {
    if (message.Type() != "e") return false;
    // Its saplings come up out of the ground where the room puts them.
    if (Rendering::QualityLevel() > 1 && SpawnedSummon_template && message.Count() >= 5) {
        Instantiate(SpawnedSummon_template,
                    Placement(Vec3(message.GetFloat(2), Position().y + SummonEffectRise, message.GetFloat(4))));
    }
    // The answer is true for every "e" message, even when low quality or a short message left the
    // effect out.
    return true;
}

void Lumbercore::Summon() {
    // The aura needs a higher quality level than the sapling effect does: above 2 here, above 1
    // there.
    if (Rendering::QualityLevel() <= 2 || !SummonAura_template) return;
    const Ref<Object> aura = Instantiate(SummonAura_template, Placement(TheObject()));
    aura->SetScale(aura->Scale() * AuraGrowth);
}

void Lumbercore::ThrowBoxes() {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), ThrowReach, distance);
    if (!player || !WoodBox_template) return;
    // Drawn once before the loop, so both crates turn alike.
    const float spin = static_cast<float>(Random::Integer(LeastSpin, MostSpin));
    for (const Ref<Object>& hand : {LeftHandBox, RightHandBox}) {
        // A hand without a crate is passed over and the other still throws.
        if (!hand) continue;
        const Ref<Object> box = Instantiate(WoodBox_template, Placement(hand->Position(), hand->Rotation()));
        box->Require<EnemyProjectile>()->Init(EInfo, true);
        const Ref<RigidBody> body = box->Get<RigidBody>();
        if (!body) continue;
        const Vec3 way = player->Position() - box->Position();
        // Each crate aims from its own hand at a fixed speed. An offset of (3, 0, 4) has length 5
        // and gives (10.8, 0, 14.4). If hand and player coincide there is no direction, and the
        // crate gets no speed instead of a division by zero.
        body->SetVelocity(Length(way) <= NoDirection ? Vec3(0) : way / Length(way) * BoxSpeed);
        body->SetAngularVelocity({0, 0, spin});
    }
}

void Lumbercore::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<Object> player = contact.Other->TheObject();
    // Drawn before the check for the local player, so each client sees the effect on other players
    // too.
    if (HitPlayer_template)
        Instantiate(HitPlayer_template, Placement(player->Position() - Vec3(0, 0, HitEffectTowardsViewer)));
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    // The player's sideways speed is kept, while the other two parts are replaced by the throw:
    // one who runs at 4 is sent off with (4, 5, -16).
    EnemyReport::Send(*service,
                      Message("dmgP", Name(), true, EnemyReport::VelocityOf(contact.Other).x, SlamUp, SlamBack, Tag()));
}

}  // namespace vh
