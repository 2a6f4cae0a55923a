#include "combat/gunman/flare_damager.h"

#include "core/main.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr const char* SkillName = "flare roll";

}  // namespace

VH_DESCRIBE(FlareDamager, Component, SmallExplosion_asset, Creator, Primary)

void FlareDamager::Init(const Ref<PlayerStatsEquips>& creator, bool primary) {
    if (Creator) Creator->WeaponChangedDispatcher.Remove(this);
    Creator = creator;
    Primary = primary;
    if (!Creator) return;
    Creator->WeaponChangedDispatcher.Add(this, &FlareDamager::OnWeaponChanged);
    // It drops out of the roller's body: were they to meet, the roll would shove it along in front of her, and it
    // would slide off far from where it fell.
    for (const Ref<Collider>& own : TheObject()->FindAllInChildren<Collider>()) {
        if (own->IsTrigger()) continue;
        for (const Ref<Collider>& roller : Creator->TheObject()->FindAllInChildren<Collider>()) {
            if (!roller->IsTrigger()) own->Ignore(roller);
        }
    }
}

void FlareDamager::OnWeaponChanged() {
    if (Creator && Creator->PrimaryWeaponClassType() != WeaponStat::ClassType::Gunman) DestroyObject();
}

void FlareDamager::OnDestroy() {
    if (Creator) Creator->WeaponChangedDispatcher.Remove(this);
}

void FlareDamager::OnTriggerEnter(const Contact& contact) {
    if (IsBeingDestroyed() || !Creator || !contact.Other) return;
    const Ref<PlayerOtherData> maker = Creator->Get<PlayerOtherData>();
    const Ref<Object> other = contact.Other->TheObject();
    if (!maker || !other || !Main::ShouldHitObject(*maker, *other)) return;
    if (other->HasTag("Enemy")) {
        const Ref<RigidBody> body = other->Get<RigidBody>();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        if (const Ref<NetworkService> service = Creator->Get<NetworkService>())
            service->Send("dmgE", other->Name(), velocity.x, velocity.y, velocity.z, Primary, SkillName);
    } else if (const Ref<NetworkService> victim = other->Get<NetworkService>()) {
        victim->Send("dmgP", Creator->Name(), false, 0, 0, 0, Creator->Tag(), Primary, SkillName);
    }
    // The burst belongs to the area, as the flare is gone at once.
    if (const Ref<Scene> area = TheScene())
        InstantiateAsync(area.Pointer(), SmallExplosion_asset, Placement(Position()));
    DestroyObject();
}

}  // namespace vh
