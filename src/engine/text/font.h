#pragma once

namespace vh {

/// The game's typeface, with a fallback for the scripts and symbols that it lacks.
class Font {
public:
    /// False for control characters too.
    static bool HasCharacter(char32_t code);
    static float LineHeight(float size);
};

}  // namespace vh
