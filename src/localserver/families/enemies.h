#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "localserver/world/room.h"

namespace vh::server {

/// One tick of poison from something a player made, less the enemy's resistance; nothing when it is gone.
void PoisonEnemy(Room& room, const std::string& enemy, std::uint32_t amount, const std::string& dealer);
/// Whether an enemy of this name lives in the room.
bool IsLivingEnemy(Room& room, std::string_view name);

}  // namespace vh::server
