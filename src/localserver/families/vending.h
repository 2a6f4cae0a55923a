#pragma once

#include <cstdint>
#include <string>

#include "localserver/world/world.h"

namespace vh::server {

/// Pays a seller for what another player bought. Someone who is away finds the coins at the next sign-in; someone
/// who is signed in gets them when signing out, since the client is not told of coins it did not earn itself, and
/// its count must stay equal to the stored one meanwhile.
void PaySeller(World& world, const std::string& seller, std::uint32_t coins);

}  // namespace vh::server
