#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vh {

/// Tells the server now and then where the local player really is, since others only see its inputs.
class PositionSender final : public Component {
public:
    void Describe(Members& members) override;

    /// In physics steps.
    std::uint32_t Interval = 60;

private:
    void OnStep() override;

    std::uint32_t Counter = 0;
};

/// Carried by the local player; it has no behaviour.
class PVPHandler final : public Component {};

}  // namespace vh
