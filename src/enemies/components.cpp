#include "enemies/display/enemy_animator_basic.h"
#include "enemies/display/health_bar.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/enemy_spawn_point.h"
#include "enemies/input/batling_ai_presser.h"
#include "enemies/input/crab_ai_presser.h"
#include "enemies/input/logon_ai_presser.h"
#include "enemies/input/petunia_ai_presser.h"
#include "enemies/melee/armed_dillo.h"
#include "enemies/melee/crab.h"
#include "enemies/melee/gal_roach.h"
#include "enemies/melee/great_frog.h"
#include "enemies/melee/logon.h"

namespace vh {

void RegisterEnemiesComponents(ComponentRegistry& registry) {
    registry.Add<Enemy>();
    registry.Add<EnemyInfo>();
    registry.Add<EnemySpawnPoint>();
    registry.Add<HealthBar>();
    registry.Add<EnemyAnimatorBasic>();

    registry.Add<BatlingAIPresser>();
    registry.Add<CrabAIPresser>();
    registry.Add<LogonAIPresser>();
    registry.Add<PetuniaAIPresser>();

    registry.Add<ArmedDillo>();
    registry.Add<Crab>();
    registry.Add<GalRoach>();
    registry.Add<GreatFrog>();
    registry.Add<Logon>();
}

}  // namespace vh
