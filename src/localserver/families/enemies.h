#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "localserver/world/room.h"

namespace vh::server {

class World;

/// One tick of poison from something a player made, less the enemy's resistance; nothing when it is gone.
void PoisonEnemy(Room& room, const std::string& enemy, std::uint32_t amount, const std::string& dealer);
/// Brings the creatures of the area's spawn point with this index in the scene's order, as many as it may have.
void SpawnFromPoint(World& world, Room& room, std::size_t index);
/// Whether an enemy of this name lives in the room.
bool IsLivingEnemy(Room& room, std::string_view name);

}  // namespace vh::server
