#pragma once

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

/// The lid of a rubbish tip: asked to, it tips open, holds a moment and falls shut.
class GarbageDumpGate final : public Component {
public:
    static constexpr float TipDegrees = 60;
    static constexpr double TurnSeconds = 1;
    static constexpr double HoldSeconds = 2;

    /// Nothing while it is moving already.
    void RaiseAndLower();
    bool GateMoving() const { return m_GateMoving; }

    void Describe(Members& members) override;

private:
    Routine TipOpenAndShut();

    bool m_GateMoving = false;
};

}  // namespace vh
