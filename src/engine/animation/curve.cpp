/*
 * Turns text keys into vectors of four lanes and works out a slope for each inner key up front. At
 * then only has to find the two keys around a time and blend between them. CloseLoop may later
 * replace the level slopes at the two ends.
 */
#include "engine/animation/curve.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr int Lanes = 4;

Vec4 ReadValue(std::string_view text) {
    if (const auto color = ParseColor(text)) return {color->r, color->g, color->b, color->a};
    const std::vector<std::string> words = SplitWords(text);
    if (words.empty() || words.size() > Lanes) throw GameError("\"{}\" is not one to four numbers.", text);
    // "0.5" fills all four lanes, while "1 0.5" gives 1, 0.5, 1, 1.
    if (words.size() == 1) return Vec4(ReadNumber(words[0]));
    Vec4 value(1);
    for (size_t i = 0; i < words.size(); ++i) value[static_cast<int>(i)] = ReadNumber(words[i]);
    return value;
}

// The harmonic mean is level at a turning point and never steep enough to overshoot.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int i = 0; i < Lanes; ++i) {
        // Paces of 1 and 3 give 2 * 3 / 4 = 1.5. When the signs differ or a pace is 0 the slope
        // stays 0, which also avoids a division by zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

Curve::Curve(const KeyList& keys) : Ease(keys.Ease) {
    for (const KeyList::Key& key : keys.Keys) Keys.push_back({key.Time, ReadValue(key.Value), Vec4(0)});
    // The first and last keys keep a slope of 0, so the motion starts and ends level.
    for (size_t i = 1; i + 1 < Keys.size(); ++i) {
        Keys[i].Slope = SlopeBetween(Pace(Keys[i - 1], Keys[i]), Pace(Keys[i], Keys[i + 1]));
    }
}

void Curve::CloseLoop(float length) {
    if (Keys.size() < 3) return;
    Key& first = Keys.front();
    Key& last = Keys.back();
    // The comparisons are exact: the keys must run from 0 to precisely the loop's length and end
    // on the starting value. Otherwise the ends stay level.
    if (first.Time != 0 || last.Time != length || first.Value != last.Value) return;
    first.Slope = last.Slope = SlopeBetween(Pace(Keys[Keys.size() - 2], last), Pace(first, Keys[1]));
}

Vec4 Curve::At(float time) const {
    if (Keys.empty()) return Vec4(1);
    // Counts the keys at or before this time. Of several keys at the same time the last one wins,
    // and the span to the next key is always greater than 0.
    size_t next = 0;
    while (next < Keys.size() && Keys[next].Time <= time) ++next;
    if (next == 0) return Keys.front().Value;
    const Key& from = Keys[next - 1];
    if (next == Keys.size() || Ease == Interpolation::Step) return from.Value;

    const Key& to = Keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (Ease == Interpolation::Linear) return Lerp(from.Value, to.Value, t);
    // The eased blend alone is level at both keys. This term is 0 at both and adds their slopes,
    // which makes the whole a cubic Hermite curve.
    const Vec4 bend = (from.Slope * (1 - t) - to.Slope * t) * (span * t * (1 - t));
    return Lerp(from.Value, to.Value, t * t * (3 - 2 * t)) + bend;
}

Color Curve::ColorAt(float time) const {
    const Vec4 value = At(time);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Curve::Pace(const Key& from, const Key& to) {
    // Two keys at the same time are a jump with no pace; the 0 makes the slope level there.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : Vec4(0);
}

void ReadField(Curve& value, const FieldSource& source) { value = Curve::Parse(source.Text); }

}  // namespace vh
