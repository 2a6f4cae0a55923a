#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// A named input of a state machine. A trigger is a flag that stays set until a transition uses it.
struct AnimatorParameter {
    enum class Kind { Bool, Int, Float, Trigger };

    std::string Name;
    Kind Type = Kind::Bool;
    double Value = 0;
};

/// An expression over a state machine's parameters, such as "attack and not (isUsingBow or health <= 0)".
class Condition {
public:
    /// The empty condition always holds.
    Condition() = default;
    /// Throws on bad syntax and on a name that is not among the parameters.
    Condition(std::string_view text, std::span<const AnimatorParameter> parameters);

    bool Holds(std::span<const AnimatorParameter> parameters) const;
    /// Resets the triggers that made the condition hold.
    void ConsumeTriggers(std::span<AnimatorParameter> parameters) const;

private:
    enum class Test { And, Or, Not, Less, AtMost, Greater, AtLeast, Equal, Unequal };

    /// A comparison of parameter `Left` with `Number`, or a logical operation on the nodes `Left` and `Right`.
    struct Node {
        Test Operation;
        size_t Left = 0;
        size_t Right = 0;
        double Number = 0;
    };
    class Parser;

    bool Holds(size_t node, std::span<const AnimatorParameter> parameters) const;
    void ConsumeTriggers(size_t node, std::span<AnimatorParameter> parameters) const;

    /// Operands come before their operation, so the last node is the whole expression.
    std::vector<Node> Nodes;
};

}  // namespace vh
