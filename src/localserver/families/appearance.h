#pragma once

#include "engine/base/byte_reader.h"

namespace vh::server {

/// Whether these are six choices, each within its range: hair, hair colour, eyes, skin, head and beard.
bool LooksExist(const Bytes& looks);
/// Whether a new character may have these looks, which must exist.
bool LooksAreFree(const Bytes& looks);

}  // namespace vh::server
