#pragma once

#include <array>
#include <bitset>

#include "engine/base/math.h"
#include "engine/input/control.h"

namespace vh {

/// A set of controls.
class ControlSet {
public:
    bool Has(Control control) const { return Bits[static_cast<std::size_t>(control)]; }
    void Set(Control control, bool present = true) { Bits[static_cast<std::size_t>(control)] = present; }
    void Clear() { Bits.reset(); }

private:
    std::bitset<static_cast<std::size_t>(Control::Count)> Bits;
};

/// What one source of input, the real devices or the on-screen controls, is holding.
struct ControlState {
    ControlSet Down;
    std::array<Vec2, 2> Sticks{Vec2(0), Vec2(0)};

    Vec2 Tilt(Stick stick) const { return Sticks[static_cast<std::size_t>(stick)]; }
};

}  // namespace vh
