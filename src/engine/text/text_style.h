#pragma once

#include "engine/base/math.h"

namespace vh {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How much of the spare room lies left of, or above, an aligned text.
constexpr float ShareOf(HorizontalAlign alignment) { return static_cast<float>(alignment) / 2; }
constexpr float ShareOf(VerticalAlign alignment) { return static_cast<float>(alignment) / 2; }

/// How a text looks before its tags have their say. Lengths are in the caller's units.
struct TextStyle {
    float Size = 16;
    Color Tint{1, 1, 1, 1};
    bool Bold = false;
    bool Italic = false;
    /// Whether b, i, color and size tags are obeyed; otherwise every character is drawn as it stands.
    bool Rich = false;
    bool Wrap = false;
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    float LineSpacing = 1;
    float OutlineWidth = 0;
    Color OutlineTint{0, 0, 0, 1};
};

}  // namespace vh
