#pragma once

#include "engine/base/math.h"

namespace vh {

enum class AntiAliasingMode { None, Fast };

/// What post-processing does to a camera's picture.
struct Finish {
    AntiAliasingMode AntiAliasing = AntiAliasingMode::Fast;
    Color Grade = Colors::White;
    float Saturation = 1;
    float Vignette = 0;
};

}  // namespace vh
