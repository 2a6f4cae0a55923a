#pragma once

#include "core/items/weapon_stat.h"
#include "localserver/records/character.h"
#include "localserver/store/store.h"

namespace vh::server {

/// Writes the rows of a level 1 character with the starting gear of its class.
Character CreateCharacter(Store& rows, const std::string& name, WeaponStat::ClassType classType, const Bytes& looks);

}  // namespace vh::server
