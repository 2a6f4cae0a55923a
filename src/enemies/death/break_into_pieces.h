#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Scatters what a dead body was drawn with: each sprite of it flies off on its own and is gone after a while.
namespace vh::BreakIntoPieces {

/// Frees every sprite below `object` and strips it to its sprite; what has no sprite, or asks not to break apart, goes.
std::vector<Ref<Object>> Break(const Ref<Object>& object);
/// The pieces are thrown out from the object's place.
std::vector<Ref<Object>> ExplodeApart(const Ref<Object>& object, float explosionForce);
/// The pieces fly and spin each its own way, up to `explosionForce` on each axis.
std::vector<Ref<Object>> BustApartRandom(const Ref<Object>& object, float explosionForce);

}  // namespace vh::BreakIntoPieces
