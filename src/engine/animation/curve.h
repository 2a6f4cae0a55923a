#pragma once

#include <vector>

#include "engine/animation/keys.h"
#include "engine/base/math.h"

namespace vh {

struct FieldSource;

/// Up to four numbers that change over time. A smooth curve passes through its keys without overshooting them.
class Curve {
public:
    /// A curve without keys is 1 everywhere, so as a factor it changes nothing.
    Curve() = default;
    /// Each value is one number (used for all four), up to four numbers (the rest are 1), or a "#rrggbbaa" colour.
    explicit Curve(const KeyList& keys);
    static Curve Parse(std::string_view text) { return Curve(KeyList::Parse(text)); }

    /// Carries the motion through the seam of a loop of this length, if the curve ends as it starts.
    void CloseLoop(float length);

    Vec4 At(float time) const;
    float NumberAt(float time) const { return At(time).x; }
    Color ColorAt(float time) const;

private:
    struct Key {
        float Time;
        Vec4 Value;
        Vec4 Slope;
    };

    static Vec4 Pace(const Key& from, const Key& to);

    Interpolation Ease = Interpolation::Smooth;
    std::vector<Key> Keys;
};

void ReadField(Curve& value, const FieldSource& source);

}  // namespace vh
