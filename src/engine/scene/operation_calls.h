#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace vh {

class Component;

/// Calls that content wires to a field: "CloseMenu", "Choose(3); @door.Open". Each goes to the first component that
/// describes the operation, on the named object or else on the field's own object and then its parents.
struct OperationCalls {
    struct Call {
        Ref<Component> Target;
        std::string Operation, Argument;
    };

    /// Each call is a boundary; one whose target is gone is skipped.
    void Invoke() const;

    std::vector<Call> Calls;
};

}  // namespace vh
