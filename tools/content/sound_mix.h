#pragma once

#include "sound_recipe.h"

namespace vh::synth {

/// One list of samples for each channel, all equally long.
using Channels = std::vector<std::vector<float>>;

/// Plays a recipe's notes together. What rings past the end of a loop is folded into its start.
Channels Mix(const Recipe& recipe);

}  // namespace vh::synth
