#include "combat/warrior/rage_handler.h"
#include "combat/warrior/warrior_controller.h"
#include "combat/weapon_of_player.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "engine/scene/component.h"

namespace vh {

void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<WeaponOfPlayer>();
    registry.Add<WarriorController>();
    registry.Add<RageHandler>();
    registry.Add<WhipmasterController>();
}

}  // namespace vh
