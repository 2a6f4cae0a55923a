#include "world/mechanisms/garbage_dump_gate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(GarbageDumpGate, Component, RaiseAndLower)

Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    const float length = fromLength + (toLength - fromLength) * t;
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const Vec3 a = from / fromLength, b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;
    const Vec3 direction = (a * std::sin((1 - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
    return direction * length;
}

void GarbageDumpGate::RaiseAndLower() {
    if (m_GateMoving) return;
    m_GateMoving = true;
    Run(TipOpenAndShut());
}

Routine GarbageDumpGate::TipOpenAndShut() {
    // Each turn starts from wherever the gate stands at that moment.
    for (const bool opening : {true, false}) {
        const Vec3 from = LocalAngles();
        const Vec3 to = opening ? from + Vec3(0, 0, TipDegrees) : Vec3(from.x, from.y, 0);
        const double started = Time::Now();
        for (;;) {
            const float done = static_cast<float>((Time::Now() - started) / TurnSeconds);
            SetLocalAngles(SlerpVectors(from, to, done));
            if (done >= 1) break;
            co_await NextFrame();
        }
        if (opening) co_await Seconds(HoldSeconds);
    }
    m_GateMoving = false;
}

}  // namespace vh
