#pragma once

#include "localserver/world/room.h"

namespace vh::server {

/// Sends the area's donation drone on its flight now, unless one flies or the area has no start point for it.
bool LaunchDrone(Room& room);

}  // namespace vh::server
