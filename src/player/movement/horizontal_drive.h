#pragma once

#include "engine/base/math.h"

namespace vh {

class Node;

/// The unit direction in which a mover pushes a body toward its input, leaving out each axis on which the body already
/// goes faster than `limit` the way it is pushed. Zero for no input.
Vec3 HorizontalDrive(Vec3 velocity, Vec2 input, float limit);

/// Mirrors the body to face the side of a non-zero `inputX`; a body turned to show its back mirrors the other way.
void TurnToward(Node& body, float inputX, float scaleX);

}  // namespace vh
