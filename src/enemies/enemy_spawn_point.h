#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

/// Where the room server makes enemies of one kind, and how many. The server reads it from the scene; on the client it
/// is gone once the scene starts.
class EnemySpawnPoint final : public Component {
public:
    void Describe(Members& members) override;

    Vec3 SpawnLocation() const { return Position() + SpawnOffset; }

    AssetReference<Template> EnemyToSpawn;
    Vec3 SpawnOffset{0};
    /// Physics steps between two spawns.
    std::uint32_t SpawnRate = 60;
    std::uint32_t MaxEnemies = 4;
    /// How many come at each spawn.
    std::uint8_t SpawnChunks = 1;
    /// Spawns only while an enemy of this type is in the area; empty for always.
    std::string OnlySpawnIfEnemyTypePresent;
    bool NightOnly = false;
    bool SwitchOnly = false;
    /// Anywhere inside the collider on the same object.
    bool SpawnFromColliderRegion = false;
    Vec3 StartVel{0};

private:
    void OnStart() override;
};

}  // namespace vh
