/*
 * Declares curves that share one signature, so that code such as `Tweener::TweenScale` can take
 * any of them as a plain function pointer.
 */
#pragma once

/// Ways from `start` to `end` as `t` goes from 0 to 1. Only `Linear` clamps `t`.
namespace vh::Easing {

using EasingFunction = float (*)(float start, float end, float t);

float Linear(float start, float end, float t);
float EaseInSine(float start, float end, float t);
float EaseOutSine(float start, float end, float t);
float EaseInOutSine(float start, float end, float t);
float EaseInOutExpo(float start, float end, float t);
float EaseInBounce(float start, float end, float t);
float EaseOutBounce(float start, float end, float t);
float EaseInOutBounce(float start, float end, float t);
// The "back" curves leave the range on the way: this one first goes about a tenth of the distance
// behind `start`.
float EaseInBack(float start, float end, float t);
float EaseOutBack(float start, float end, float t);
float EaseInOutBack(float start, float end, float t);
// The "elastic" curves swing around an end, so values outside the range are normal here too.
float EaseInElastic(float start, float end, float t);
float EaseOutElastic(float start, float end, float t);
float EaseInOutElastic(float start, float end, float t);

}  // namespace vh::Easing
