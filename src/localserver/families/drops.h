#pragma once

#include "core/stats/enemy_stat.h"
#include "localserver/world/room.h"

namespace vh::server {

/// What a defeated enemy leaves: always coins, sometimes its kind's material, food or an upgrade material. Its killer
/// has the first claim for as long as the killer's "loot guard" lasts. `where` stands in for the enemy's last place,
/// which the room does not know, for those who come later.
void DropLoot(Room& room, const std::string& enemy, const EnemyStat& stats, const std::string& killer, Vec3 where);

/// Lays a pile of coins at `where` and tells the room; only `claimant` may take it for the first `claimSeconds`.
void LayPrize(Room& room, std::uint32_t coins, Vec3 where, const std::string& claimant, double claimSeconds);

/// Lays an item that anyone may take, at `where`, and gives the drop's name; announcing it is the caller's.
std::string LayGift(Room& room, std::string type, Vec3 where);

}  // namespace vh::server
