#pragma once

#include <string>

#include "localserver/world/player.h"

namespace vh::server {

/// The first kill of a kind unlocks its page in the killer's encyclopedia: stored, and told with "voruEnemy".
void MeetEnemy(Player& player, const std::string& enemyType);

}  // namespace vh::server
