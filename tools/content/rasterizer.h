#pragma once

#include <string>

#include "cache.h"
#include "drawing.h"

namespace vh {

/// Turns an SVG document into a PNG file's bytes, through rsvg-convert.
std::string Rasterize(const std::string& document);

/// Names all that the drawing's picture depends on.
std::string PictureKey(const Drawing& drawing);

/// The drawing as a PNG, its colour bled into the clear texels around it.
std::string PictureOf(const Drawing& drawing, const Cache& cache);

}  // namespace vh
