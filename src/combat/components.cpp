/*
 * Makes the combat types known to the registry it is handed, with one Add call for each. It keeps
 * no state of its own, and a new combat type needs both its header above and its line below.
 */
#include "combat/archer/archer_controller.h"
#include "combat/archer/arching_anim_behavior.h"
#include "combat/archer/homing_projectile.h"
#include "combat/archer/leaf_guard.h"
#include "combat/effects/damaging_explosion.h"
#include "combat/gunman/clamp_trap.h"
#include "combat/gunman/flare_damager.h"
#include "combat/gunman/gunman_controller.h"
#include "combat/gunman/gunman_drone.h"
#include "combat/gunman/gunman_poison_zone.h"
#include "combat/projectiles/arrow_bullet.h"
#include "combat/projectiles/skill_projectile.h"
#include "combat/tornado/snake.h"
#include "combat/tornado/tornado.h"
#include "combat/warrior/rage_handler.h"
#include "combat/warrior/warrior_controller.h"
#include "combat/weapon_of_player.h"
#include "combat/whipmaster/dicing_whirl_spiral.h"
#include "combat/whipmaster/whipmaster_controller.h"
#include "combat/whipmaster/whirl_fireball.h"
#include "combat/wizard/electric_field.h"
#include "combat/wizard/force_field.h"
#include "combat/wizard/magic_breathe.h"
#include "combat/wizard/magic_orbs_field.h"
#include "combat/wizard/storm_cloud.h"
#include "combat/wizard/storm_flamethrower.h"
#include "combat/wizard/wizard_aiming_portal.h"
#include "combat/wizard/wizard_controller.h"
#include "engine/scene/component.h"

namespace vh {

void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<WeaponOfPlayer>();
    registry.Add<WarriorController>();
    registry.Add<RageHandler>();
    registry.Add<WhipmasterController>();
    registry.Add<DamagingExplosion>();
    // Plain, homing and mini arrows all look for this component on the newly made object, and skip
    // its set-up when it is not there.
    registry.Add<ArrowBullet>();
    registry.Add<SkillProjectile>();
    registry.Add<WizardController>();
    registry.Add<WizardAimingPortal>();
    registry.Add<StormCloud>();
    registry.Add<StormFlamethrower>();
    registry.Add<MagicBreathe>();
    registry.Add<ForceField>();
    registry.Add<MagicOrbsField>();
    registry.Add<ElectricField>();
    registry.Add<ArcherController>();
    // A behaviour of an animation state rather than a part of the archer object, yet it goes
    // through the same registry.
    registry.Add<ArchingAnimBehavior>();
    // This one and LeafGuard belong to objects that ArcherController makes from its templates, so
    // each has a line besides the controller's.
    registry.Add<HomingProjectile>();
    registry.Add<LeafGuard>();
    registry.Add<GunmanController>();
    registry.Add<ClampTrap>();
    registry.Add<FlareDamager>();
    registry.Add<GunmanPoisonZone>();
    registry.Add<GunmanDrone>();
    registry.Add<DicingWhirlSpiral>();
    registry.Add<WhirlFireball>();
    registry.Add<Tornado>();
    registry.Add<Snake>();
    // Declared by one of the headers above, though none bears its name.
    registry.Add<SnakeAIPresser>();
}

}  // namespace vh
