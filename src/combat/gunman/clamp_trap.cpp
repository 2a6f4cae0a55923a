/*
 * Runs a trap that snaps once, on contact or on word from the network. OnTriggerEnter finds the
 * service that has to report the hit, sends the damage and a "trapTrig" message, and closes the
 * trap here; OnServerMessage closes it on the clients that receive that message. Both end in
 * SetOff, where m_Sprung lets only the first call through. Init must have set Creator before a
 * contact counts, and a change of the maker's primary weapon to another class destroys the trap.
 */
#include "combat/gunman/clamp_trap.h"

#include "backend/message.h"
#include "core/main.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float Mass = 0.8f;
constexpr Vec3 JawsCenter{0.12f, 0.24f, 0.25f}, JawsSize{0.96f, 0.4f, 0.83f};
constexpr float HeardFrom = 15;
constexpr float SnapJump = 6, EffectRise = 0.8f;
constexpr double RemoveAfter = 1;
constexpr const char* SkillName = "trap roll";

}  // namespace

VH_DESCRIBE(ClampTrap, Component, ClampEffect_asset, ClosedTrap_sprite, ClampSound, Creator, SetOff, SendRemoveItem)

void ClampTrap::OnCreate() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &ClampTrap::OnServerMessage);
}

void ClampTrap::Init(const Ref<PlayerStatsEquips>& creator, Asset<Sprite> closedSprite, Asset<Sound> clampSound,
                     AssetReference<Template> clampEffect) {
    SetLayer("Default");
    Creator = creator;
    ClosedTrap_sprite = std::move(closedSprite);
    ClampSound = std::move(clampSound);
    ClampEffect_asset = std::move(clampEffect);
    if (Creator) Creator->WeaponChangedDispatcher.Add(this, &ClampTrap::OnWeaponChanged);
}

void ClampTrap::OnStart() {
    SetRotation(NoRotation);
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->Mass = Mass;
    if (const Ref<BoxCollider> jaws = Get<BoxCollider>()) {
        jaws->SetCenter(JawsCenter);
        jaws->SetSize(JawsSize);
    }
    if (const Ref<AudioSource> source = Get<AudioSource>()) {
        source->Spatial = 1;
        source->MaxDistance = HeardFrom;
    }
}

void ClampTrap::OnDestroy() {
    // Both dispatchers hold this trap's handlers and would call into a destroyed object if these
    // stayed.
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    if (Creator) Creator->WeaponChangedDispatcher.Remove(this);
}

void ClampTrap::OnTriggerEnter(const Contact& contact) {
    if (m_Sprung || !Creator || !contact.Other) return;
    const Ref<PlayerOtherData> maker = Creator->Get<PlayerOtherData>();
    const Ref<Object> other = contact.Other->TheObject();
    if (!maker || !other || !Main::ShouldHitObject(*maker, *other)) return;
    // With a shield in use the hit counts as the second weapon's.
    const bool primary = !Creator->IsUsingShield();
    Ref<NetworkService> reporter;
    if (other->HasTag("Enemy")) {
        reporter = Creator->Get<NetworkService>();
        if (reporter) reporter->Send("dmgE", other->Name(), 0, 15, 0, primary, SkillName);
    } else if (other->HasTag("Player")) {
        reporter = other->Get<NetworkService>();
        if (reporter) reporter->Send("dmgP", Creator->Name(), true, 0, 0, 0, Creator->Tag(), primary, SkillName);
    }
    // No service means that the hit concerns another client, whose message will close the trap
    // here. A struck object with neither tag ends here too, and the trap stays open.
    if (!reporter) return;
    reporter->BounceToClients("trapTrig", Name());
    // Closed at once rather than on the message. Should that come back to this client, SetOff does
    // nothing the second time.
    SetOff();
}

void ClampTrap::SetOff() {
    if (m_Sprung) return;
    m_Sprung = true;
    // Off on every client, so that nobody else steps into the closed jaws.
    if (const Ref<BoxCollider> jaws = Get<BoxCollider>()) jaws->SetEnabled(false);
    if (const Ref<SpriteRenderer> look = Get<SpriteRenderer>(); look && ClosedTrap_sprite)
        look->Sprite = ClosedTrap_sprite;
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetVelocity({0, SnapJump, 0});
    if (const Ref<AudioSource> source = Get<AudioSource>(); source && source->IsEnabled() && ClampSound)
        source->PlayOnce(ClampSound);
    // The snap outlasts the trap, which goes a second later.
    if (const Ref<Scene> area = TheScene())
        InstantiateAsync(area.Pointer(), ClampEffect_asset, Placement(Position() + Vec3(0, EffectRise, 0)));
    // The delay leaves the closed sprite and the jump visible before the room is asked to remove
    // the trap.
    After(RemoveAfter, &ClampTrap::SendRemoveItem);
}

void ClampTrap::SendRemoveItem() {
    const Ref<NetworkService> service = Creator ? Creator->Get<NetworkService>() : nullptr;
    if (service) service->Send("removeI", Name());
}

bool ClampTrap::OnServerMessage(const Message& message) {
    // Count and type are tested before GetString, so a message with no value or a number in first
    // place is passed over.
    if (message.Type() != "trapTrig" || message.Count() == 0 || !std::holds_alternative<std::string>(message[0]) ||
        message.GetString(0) != Name()) {
        return false;
    }
    SetOff();
    // Counts as handled even when the trap had sprung already.
    return true;
}

void ClampTrap::OnWeaponChanged() {
    if (Creator && Creator->PrimaryWeaponClassType() != WeaponStat::ClassType::Gunman) DestroyObject();
}

}  // namespace vh
