/*
 * Swings the gate about its z axis by elapsed time, in two turns with a pause between them, while
 * one flag turns away further requests until the whole cycle has ended.
 */
#include "world/mechanisms/garbage_dump_gate.h"

#include "engine/base/vector_slerp.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(GarbageDumpGate, Component, RaiseAndLower)

void GarbageDumpGate::RaiseAndLower() {
    if (m_GateMoving) return;
    m_GateMoving = true;
    Run(TipOpenAndShut());
}

Routine GarbageDumpGate::TipOpenAndShut() {
    // Each turn starts from wherever the gate stands at that moment.
    for (const bool opening : {true, false}) {
        const Vec3 from = LocalAngles();
        // Opening adds to the present angle, while shutting aims at a z of 0: a gate at rest at 0
        // goes to 60 and back.
        const Vec3 to = opening ? from + Vec3(0, 0, TipDegrees) : Vec3(from.x, from.y, 0);
        const double started = Time::Now();
        for (;;) {
            const float done = static_cast<float>((Time::Now() - started) / TurnSeconds);
            SetLocalAngles(Slerp(from, to, done));
            // Tested after the angles are set, so the frame that reaches 1 still applies its pose
            // before the turn ends.
            if (done >= 1) break;
            co_await NextFrame();
        }
        if (opening) co_await Seconds(HoldSeconds);
    }
    m_GateMoving = false;
}

}  // namespace vh
