#include "enemies/enemy.h"
#include "enemies/enemy_info.h"

namespace vh {

void RegisterEnemiesComponents(ComponentRegistry& registry) {
    registry.Add<Enemy>();
    registry.Add<EnemyInfo>();
}

}  // namespace vh
