#include "enemies/enemy_spawn_point.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(EnemySpawnPoint, Component, EnemyToSpawn, SpawnOffset, SpawnRate, MaxEnemies, SpawnChunks,
            OnlySpawnIfEnemyTypePresent, NightOnly, SwitchOnly, SpawnFromColliderRegion, StartVel)

void EnemySpawnPoint::OnStart() {
    if (SpawnFromColliderRegion) SpawnOffset = Vec3(0);
    // Only the position and this component: the whole object is the spawn point's.
    if (TheObject()->ComponentCount() == 1) {
        DestroyObject();
    } else {
        DestroyComponent();
    }
}

}  // namespace vh
