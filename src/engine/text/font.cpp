/*
 * Answers character and line height questions from the run's typeface.
 */
#include "engine/text/font.h"

#include "engine/text/typeface.h"

namespace vh {

bool Font::HasCharacter(char32_t code) {
    // Refuses U+007F to U+009F as well; the space passes.
    if (code < ' ' || (code >= 0x7F && code < 0xA0)) return false;
    Typeface& typeface = Typeface::OfThisRun();
    return typeface.Has(typeface.FaceFor(code, false), code);
}

float Font::LineHeight(float size) { return (Typeface::OfThisRun().Ascent() + Typeface::OfThisRun().Descent()) * size; }

}  // namespace vh
