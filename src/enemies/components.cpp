/*
 * Hands the enemies' component types to the ComponentRegistry that the caller passes in, with one
 * Add call for each type. It keeps no state and returns nothing, so its whole effect is on that
 * registry. The types are named as template arguments, so a header that declares the type has to
 * be included for its line to compile. The calls are grouped roughly by the folders that the
 * headers come from.
 */
#include "enemies/attacks/aiming_crosshairs.h"
#include "enemies/attacks/enemy_explosion.h"
#include "enemies/attacks/enemy_explosive_projectile.h"
#include "enemies/attacks/enemy_flame_thrower.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_turret.h"
#include "enemies/attacks/heal_stream_emission_control.h"
#include "enemies/bosses/cionic_organism.h"
#include "enemies/bosses/colossal.h"
#include "enemies/bosses/lumbercore.h"
#include "enemies/bosses/multiplex_cortex.h"
#include "enemies/bosses/ooze.h"
#include "enemies/bosses/xantis.h"
#include "enemies/close_range/leafling.h"
#include "enemies/close_range/petunia.h"
#include "enemies/close_range/puff_monster.h"
#include "enemies/close_range/shagdaw.h"
#include "enemies/close_range/squisher.h"
#include "enemies/close_range/steel_block.h"
#include "enemies/display/enemy_animator_basic.h"
#include "enemies/display/health_bar.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/enemy_spawn_point.h"
#include "enemies/input/agent_ai_presser.h"
#include "enemies/input/batling_ai_presser.h"
#include "enemies/input/cionic_organism_ai_presser.h"
#include "enemies/input/colossal_ai_presser.h"
#include "enemies/input/crab_ai_presser.h"
#include "enemies/input/logon_ai_presser.h"
#include "enemies/input/lumbercore_ai_presser.h"
#include "enemies/input/mandrake_ai_presser.h"
#include "enemies/input/multiplex_cortex_ai_presser.h"
#include "enemies/input/npc_face_player_presser.h"
#include "enemies/input/npc_patrol_presser.h"
#include "enemies/input/ooze_ai_presser.h"
#include "enemies/input/ooze_horror_ai_presser.h"
#include "enemies/input/petunia_ai_presser.h"
#include "enemies/input/saw_guardian_ai_presser.h"
#include "enemies/input/scorpee_ai_presser.h"
#include "enemies/input/sentry_ai_presser.h"
#include "enemies/input/squisher_ai_presser.h"
#include "enemies/input/steel_block_ai_presser.h"
#include "enemies/input/titanium_droid_ai_presser.h"
#include "enemies/input/xantis_ai_presser.h"
#include "enemies/melee/agent.h"
#include "enemies/melee/armed_dillo.h"
#include "enemies/melee/claystone.h"
#include "enemies/melee/crab.h"
#include "enemies/melee/diamondback_hunter.h"
#include "enemies/melee/feral_beast.h"
#include "enemies/melee/gal_roach.h"
#include "enemies/melee/great_frog.h"
#include "enemies/melee/logon.h"
#include "enemies/mounts/auroch_beetle.h"
#include "enemies/mounts/azulong.h"
#include "enemies/mounts/mandrake.h"
#include "enemies/mounts/night_stalker.h"
#include "enemies/mounts/rideable_enemy.h"
#include "enemies/mounts/scorpee.h"
#include "enemies/ranged/batling.h"
#include "enemies/ranged/fernip.h"
#include "enemies/ranged/ground_spitter.h"
#include "enemies/ranged/saw_guardian.h"
#include "enemies/ranged/sentry.h"
#include "enemies/ranged/titanium_droid.h"

namespace vh {

// A new enemy component needs two edits here: its include and its Add line. Each type is listed
// once. Helpers that are not components, such as the functions in BreakIntoPieces, have no line.
void RegisterEnemiesComponents(ComponentRegistry& registry) {
    // These lean on one another in a live enemy: Enemy looks for an EnemyInfo on its own object,
    // HealthBar searches its parents for one and throws if there is none, and EnemyAnimatorBasic
    // requires an Enemy beside it.
    registry.Add<Enemy>();
    registry.Add<EnemyInfo>();
    registry.Add<EnemySpawnPoint>();
    registry.Add<HealthBar>();
    registry.Add<EnemyAnimatorBasic>();

    // The types from enemies/input. They are registered apart from the enemies they serve, so
    // adding an enemy's own type further down does not add its presser.
    registry.Add<AgentAIPresser>();
    registry.Add<BatlingAIPresser>();
    registry.Add<CionicOrganismAIPresser>();
    registry.Add<ColossalAIPresser>();
    registry.Add<CrabAIPresser>();
    registry.Add<LogonAIPresser>();
    registry.Add<LumbercoreAIPresser>();
    registry.Add<MandrakeAIPresser>();
    registry.Add<MultiplexCortexAIPresser>();
    registry.Add<NPCFacePlayerPresser>();
    registry.Add<NPCPatrolPresser>();
    registry.Add<OozeAIPresser>();
    registry.Add<OozeHorrorAIPresser>();
    registry.Add<PetuniaAIPresser>();
    registry.Add<SawGuardianAIPresser>();
    registry.Add<ScorpeeAIPresser>();
    registry.Add<SentryAIPresser>();
    registry.Add<SquisherAIPresser>();
    registry.Add<SteelBlockAIPresser>();
    registry.Add<TitaniumDroidAIPresser>();
    registry.Add<XantisAIPresser>();

    // The types from enemies/attacks. EnemyReport, which SteelBlock uses from the same folder, is
    // called through static functions and is not listed.
    registry.Add<AimingCrosshairs>();
    registry.Add<EnemyExplosion>();
    registry.Add<EnemyExplosiveProjectile>();
    registry.Add<EnemyFlameThrower>();
    registry.Add<EnemyProjectile>();
    registry.Add<EnemyTurret>();
    registry.Add<HealStreamEmissionControl>();

    // The types from enemies/melee and enemies/close_range share this group, and NightStalker
    // joins them although its header lies in enemies/mounts.
    registry.Add<Agent>();
    registry.Add<ArmedDillo>();
    registry.Add<Claystone>();
    registry.Add<Crab>();
    registry.Add<DiamondbackHunter>();
    registry.Add<FeralBeast>();
    registry.Add<GalRoach>();
    registry.Add<GreatFrog>();
    registry.Add<Leafling>();
    // No included header bears this name; the type is declared by one of the others, so removing
    // an include that seems unrelated can break this line.
    registry.Add<Dumtillian>();
    registry.Add<Petunia>();
    registry.Add<PuffMonster>();
    registry.Add<Shagdaw>();
    registry.Add<Squisher>();
    // SteelBlock requires a BasicWalkMover on its object. That type belongs to player/movement and
    // is not added by this function.
    registry.Add<SteelBlock>();
    registry.Add<Logon>();
    registry.Add<NightStalker>();

    registry.Add<RideableEnemy>();
    registry.Add<AurochBeetle>();
    registry.Add<Azulong>();
    registry.Add<Mandrake>();
    registry.Add<Scorpee>();

    registry.Add<Batling>();
    registry.Add<Fernip>();
    registry.Add<GroundSpitter>();
    registry.Add<SawGuardian>();
    registry.Add<Sentry>();
    registry.Add<TitaniumDroid>();
    // Like Dumtillian, this type has no include of its own name.
    registry.Add<DroidLazer>();

    registry.Add<CionicOrganism>();
    registry.Add<Colossal>();
    registry.Add<Lumbercore>();
    registry.Add<MultiplexCortex>();
    registry.Add<Ooze>();
    // Its presser has a header of its own, but OozeHorror itself is declared in a header named for
    // something else.
    registry.Add<OozeHorror>();
    registry.Add<Xantis>();
}

}  // namespace vh
