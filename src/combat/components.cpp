#include "combat/weapon_of_player.h"
#include "engine/scene/component.h"

namespace vh {

void RegisterCombatComponents(ComponentRegistry& registry) { registry.Add<WeaponOfPlayer>(); }

}  // namespace vh
