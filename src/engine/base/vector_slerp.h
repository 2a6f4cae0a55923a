#pragma once

#include "engine/base/math.h"

namespace vh {

/// Turns `from` towards `to` by the share `t` (clamped to 0..1) of the angle between them, while the length goes from
/// one length to the other in a straight line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

}  // namespace vh
