/*
 * Computes easing curves as a share of the way, which `Blend` turns into a value between `start`
 * and `end` or somewhat outside. The helpers each give one basic shape, and the public functions
 * mirror, halve and join them. An "out" curve is the "in" curve turned round, 1 - f(1 - t), and an
 * "in-out" curve runs one after the other at half size.
 */
#include "core/helpers/easing.h"

#include "engine/base/math.h"

namespace vh::Easing {
namespace {

// The square of `BounceSpan`, so that the first arc reaches exactly 1 at t = 1 / 2.75.
constexpr float BounceSteepness = 7.5625f;
constexpr float BounceSpan = 2.75f;
constexpr float Overshoot = 1.70158f;
// Larger than `Overshoot` because `EaseInOutBack` halves the curve: the dip of about 0.2 becomes
// 0.1, the same as in `EaseInBack`.
constexpr float InOutOvershoot = 2.5949094f;
constexpr float ElasticPeriod = 0.3f;
// A quarter of the period, which makes `Wave(0)` equal -1, so that `EaseOutElastic` starts from a
// share of 0.
constexpr float ElasticShift = 0.075f;

float Blend(float start, float end, float share) { return start + (end - start) * share; }

// Four parabolas that meet at 1, each with a higher lowest point. At t = 0.5 the second applies:
// the offset is about -0.045 and the result about 0.766.
float Bounce(float t) {
    const auto arc = [&](float middle, float height) {
        const float offset = t - middle / BounceSpan;
        return BounceSteepness * offset * offset + height;
    };
    if (t < 1 / BounceSpan) return arc(0, 0);
    if (t < 2 / BounceSpan) return arc(1.5f, 0.75f);
    if (t < 2.5 / BounceSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// Dips below 0 before it rises to 1.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Growth(float t) { return std::exp2(10 * t); }
float Wave(float t) { return std::sin((t - ElasticShift) * 2 * Pi / ElasticPeriod); }

/// The waves only come close to the ends, so these are met by hand.
float Elastic(float start, float end, float t, float share) {
    // Without this, `EaseOutElastic` would end at a share of about 1.0005.
    return t == 0 ? start : t == 1 ? end : Blend(start, end, share);
}

}  // namespace

float Linear(float start, float end, float t) { return Lerp(start, end, t); }

float EaseInSine(float start, float end, float t) { return Blend(start, end, 1 - std::cos(t * Pi / 2)); }
float EaseOutSine(float start, float end, float t) { return Blend(start, end, std::sin(t * Pi / 2)); }
float EaseInOutSine(float start, float end, float t) { return Blend(start, end, (1 - std::cos(t * Pi)) / 2); }

float EaseInOutExpo(float start, float end, float t) {
    // Maps `t` to -1 to 1. Both branches give one half at u = 0, so the curve has no jump in the
    // middle.
    const float u = 2 * t - 1;
    return Blend(start, end, (u < 0 ? Growth(u) : 2 - Growth(-u)) / 2);
}

float EaseInBounce(float start, float end, float t) { return Blend(start, end, 1 - Bounce(1 - t)); }
float EaseOutBounce(float start, float end, float t) { return Blend(start, end, Bounce(t)); }
float EaseInOutBounce(float start, float end, float t) {
    // At t = 0.25 this is (1 - Bounce(0.5)) / 2, about 0.117.
    return Blend(start, end, (t < 0.5f ? 1 - Bounce(1 - 2 * t) : 1 + Bounce(2 * t - 1)) / 2);
}

float EaseInBack(float start, float end, float t) { return Blend(start, end, Back(t, Overshoot)); }
float EaseOutBack(float start, float end, float t) { return Blend(start, end, 1 - Back(1 - t, Overshoot)); }
float EaseInOutBack(float start, float end, float t) {
    return Blend(start, end, (t < 0.5f ? Back(2 * t, InOutOvershoot) : 2 - Back(2 - 2 * t, InOutOvershoot)) / 2);
}

float EaseInElastic(float start, float end, float t) { return Elastic(start, end, t, -Growth(t - 1) * Wave(t - 1)); }
float EaseOutElastic(float start, float end, float t) { return Elastic(start, end, t, 1 + Growth(-t) * Wave(t)); }
float EaseInOutElastic(float start, float end, float t) {
    const float u = 2 * t - 1;
    return Elastic(start, end, t, u < 0 ? -Growth(u) * Wave(u) / 2 : 1 + Growth(-u) * Wave(u) / 2);
}

}  // namespace vh::Easing
