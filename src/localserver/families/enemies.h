#pragma once

#include <string_view>

#include "localserver/world/room.h"

namespace vh::server {

/// Whether an enemy of this name lives in the room.
bool IsLivingEnemy(Room& room, std::string_view name);

}  // namespace vh::server
