#pragma once

#include <string>
#include <vector>

#include "drawing.h"

namespace vh {

/// A PNG that shows the drawings side by side with their names, bounds and pivots.
std::string MakeContactSheet(const std::vector<Drawing>& drawings);

}  // namespace vh
