#pragma once

#include "engine/animation/curve.h"

namespace vh {

/// A number drawn anew for each particle. As a field: "0.5", or "0.5..1".
struct FloatRange {
    FloatRange(float both = 0) : Min(both), Max(both) {}
    FloatRange(float min, float max) : Min(min), Max(max) {}

    float Draw() const;

    float Min, Max;
};

void ReadField(FloatRange& value, const FieldSource& source);

/// Where particles are born. Disc and Ring lie on the ground, a Sheet stands upright; a burst fills a Ring evenly.
enum class EmitterShape { Ball, Box, Sheet, Disc, Ring };

/// How a particle's picture is turned. With `Motion` its top points where it is going.
enum class ParticleFacing { Viewer, Motion, Ground };

}  // namespace vh
