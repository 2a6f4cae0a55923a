/*
 * Turns a fireball in a widening circle about its caster, bursts it on the first enemy or hostile
 * player that it touches, and reports the damage. Init has to give it a caster first: without one,
 * OnFrame and OnTriggerEnter return at once. A shared list holds the fireballs from OnStart to
 * OnDestroy, and FireballsByPlayer counts a caster's own in it.
 */
#include "combat/whipmaster/whirl_fireball.h"

#include <algorithm>

#include "core/destroy_along_with.h"
#include "core/main.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr const char* SkillName = "fireball whirl";
/// Degrees about the caster, and units outward, each frame.
constexpr float TurnPerFrame = 14, DriftPerFrame = 0.02f;
// From 1 unit out, at 0.02 units a frame, a fireball needs about 200 frames to get past this.
constexpr float FadeDistance = 5;

}  // namespace

VH_DESCRIBE(WhirlFireball, Component, Explosion_template)

void WhirlFireball::Init(Ref<PlayerSpecialSkills> caster) {
    Initialized.Set();
    m_Caster = caster;
    DestroyAlongWith::Bind(*this, caster ? caster->TheObject() : Ref<Object>());
}

void WhirlFireball::OnStart() { m_AllFireballs->push_back(this); }

void WhirlFireball::OnDestroy() {
    std::erase_if(*m_AllFireballs, [this](const Ref<WhirlFireball>& each) { return !each || each.Pointer() == this; });
}

std::uint16_t WhirlFireball::FireballsByPlayer(const PlayerSpecialSkills& player) {
    const auto count =
        std::count_if(m_AllFireballs->begin(), m_AllFireballs->end(),
                      [&](const Ref<WhirlFireball>& each) { return each && each->m_Caster.Pointer() == &player; });
    return Saturate<std::uint16_t>(count);
}

void WhirlFireball::OnFrame() {
    if (!m_Caster) return;
    const Vec3 centre = m_Caster->Position();
    const Vec3 around = AngleAxis(TurnPerFrame, Axis::Up) * (Position() - centre);
    // Right at the centre there is no outward direction to normalize, so the drift is zero and the
    // fireball stays there.
    const Vec3 out = Length(around) < 0.00001f ? Vec3(0) : Normalized(around) * DriftPerFrame;
    SetPosition(centre + around + out);
    // Fading ends neither the circling nor the hits, since the movement above and OnTriggerEnter
    // do not ask for the flag.
    if (!Fading && Distance(Position(), centre) > FadeDistance) FadeOut();
}

void WhirlFireball::FadeOut() {
    // Only once: the light is gone after the first time.
    Fading = true;
    if (const Ref<Light> light = FindInChildren<Light>()) light->DestroyComponent();
    for (const Ref<ParticleSystem>& flames : FindAllInChildren<ParticleSystem>()) flames->Loop = false;
}

void WhirlFireball::OnTriggerEnter(const Contact& contact) {
    if (Burst || !m_Caster || !contact.Other) return;
    const Collider& other = *contact.Other;
    const bool enemy = other.HasTag("Enemy");
    if (!enemy && !other.HasTag("Player")) return;
    if (!enemy) {
        const Ref<PlayerOtherData> attacker = m_Caster->Get<PlayerOtherData>();
        const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
        if (!attacker || !victim || !Main::WillPVPHit(*attacker, *victim)) return;
    }
    Burst = true;
    DestroyObject();
    if (Explosion_template) Instantiate(Explosion_template, Placement(Position(), NoRotation));
    const Ref<RigidBody> body = other.Body();
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    if (enemy) {
        // An enemy's hit is sent through the caster's service, a player's through the victim's
        // own. Where the object in question carries no service the fireball still bursts, but
        // nothing is sent, which keeps clients from reporting one hit twice.
        if (const Ref<NetworkService> service = m_Caster->Get<NetworkService>())
            service->Send("dmgE", other.Name(), velocity, true, SkillName, true);
    } else if (const Ref<NetworkService> service = other.Get<NetworkService>()) {
        service->Send("dmgP", m_Caster->Name(), false, velocity, "Player", true, SkillName, true);
    }
}

}  // namespace vh
