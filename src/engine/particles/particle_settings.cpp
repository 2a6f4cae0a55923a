/*
 * Draws numbers from ranges and reads ranges from text.
 */
#include "engine/particles/particle_settings.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace vh {

float FloatRange::Draw() const { return Min == Max ? Min : Random::Range(Min, Max); }

void ReadField(FloatRange& value, const FieldSource& source) {
    constexpr std::string_view Dots = "..";
    const size_t dots = source.Text.find(Dots);
    const float min = ReadNumber(source.Text.substr(0, dots));
    // For "0.5" find gives npos, so substr took the whole text and both ends are 0.5.
    value = {min, dots == source.Text.npos ? min : ReadNumber(source.Text.substr(dots + Dots.size()))};
}

}  // namespace vh
