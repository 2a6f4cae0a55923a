/*
 * Compiles a condition into a flat vector of nodes and evaluates it by walking down from the last
 * one. The parser appends operands before the operation that uses them, and nodes refer to each
 * other by index. Comparisons store the index of their parameter and not its name, so Holds and
 * ConsumeTriggers must be given the parameters in the order used for parsing.
 */
#include "engine/animation/condition.h"

#include <array>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace vh {

/// Recursive descent: "or" binds loosest, then "and", then "not".
class Condition::Parser {
public:
    // Rest is a view into the caller's text and Nodes refers to the condition's own vector, so the
    // parser must not outlive either.
    Parser(std::string_view text, std::span<const AnimatorParameter> parameters, std::vector<Node>& nodes)
        : Rest(Trim(text)), Parameters(parameters), Nodes(nodes) {}

    void ReadAll() {
        if (Rest.empty()) return;
        ReadOr();
        // Text left over means that two operands stand side by side with nothing to join them.
        if (!Rest.empty()) Fail("\"and\" or \"or\"");
    }

private:
    // The characters that can end a name, word or number. A minus sign is not among them, so "-1"
    // is read whole.
    static constexpr std::string_view Separators = " \t\r\n()<>=!";
    // The two-character symbols come first. Otherwise "<=" would match "<", and ReadLimit would
    // find "=" where it needs a number.
    static constexpr std::array<std::pair<std::string_view, Test>, 6> Comparisons{{
        {"<=", Test::AtMost},
        {">=", Test::AtLeast},
        {"==", Test::Equal},
        {"!=", Test::Unequal},
        {"<", Test::Less},
        {">", Test::Greater},
    }};

    // Chains group to the left. "a or b or c" appends a, b, or(0, 1), c and or(2, 3), which leaves
    // the outermost operation at the end.
    size_t ReadOr() {
        size_t left = ReadAnd();
        while (AcceptWord("or")) left = Add({Test::Or, left, ReadAnd()});
        return left;
    }

    size_t ReadAnd() {
        size_t left = ReadOperand();
        while (AcceptWord("and")) left = Add({Test::And, left, ReadOperand()});
        return left;
    }

    size_t ReadOperand() {
        // Takes just the next operand, so "not a and b" means "(not a) and b"; a longer operand
        // needs parentheses.
        if (AcceptWord("not")) return Add({Test::Not, ReadOperand()});
        if (!Accept("(")) return ReadComparison();
        const size_t inner = ReadOr();
        if (!Accept(")")) Fail("\")\"");
        return inner;
    }

    size_t ReadComparison() {
        const size_t parameter = ReadParameter();
        for (const auto& [symbol, test] : Comparisons) {
            if (Accept(symbol)) return Add({test, parameter, 0, ReadLimit()});
        }
        // A bare name becomes "not equal to 0", the default of Number, so any nonzero value holds.
        return Add({Test::Unequal, parameter});
    }

    // Names may hold blanks, so the longest declared name that fits is the one meant.
    size_t ReadParameter() {
        size_t best = 0;
        size_t bestLength = 0;
        for (size_t i = 0; i < Parameters.size(); ++i) {
            const std::string& name = Parameters[i].Name;
            // With "is" and "is up" both declared, "is up and fast" picks "is up". The test for a
            // word end keeps "is" from matching the start of "island".
            if (name.size() <= bestLength || !IsNextWord(name)) continue;
            best = i;
            bestLength = name.size();
        }
        if (bestLength == 0) Fail("a declared parameter");
        Accept(Parameters[best].Name);
        return best;
    }

    double ReadLimit() {
        const std::string_view word = Rest.substr(0, Rest.find_first_of(Separators));
        // Parsed as a float and then widened, just like a value given to Animator::SetFloat. An
        // equality test against 0.1 can therefore succeed, which a limit parsed as a double would
        // prevent.
        const auto number = Parse<float>(word);
        if (!number) Fail("a number");
        Accept(word);
        return *number;
    }

    bool IsNextWord(std::string_view word) const {
        if (!Rest.starts_with(word)) return false;
        return Rest.size() == word.size() || Separators.find(Rest[word.size()]) != std::string_view::npos;
    }

    bool AcceptWord(std::string_view word) { return IsNextWord(word) && Accept(word); }

    bool Accept(std::string_view text) {
        if (!Rest.starts_with(text)) return false;
        // Trimming after each token means that the next test can look straight at the first
        // character of Rest.
        Rest = Trim(Rest.substr(text.size()));
        return true;
    }

    size_t Add(const Node& node) {
        Nodes.push_back(node);
        // An index stays valid when the vector grows, which a pointer to the node would not.
        return Nodes.size() - 1;
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw GameError("Expected {} at \"{}\" in a condition.", expected, Rest);
    }

    std::string_view Rest;
    std::span<const AnimatorParameter> Parameters;
    std::vector<Node>& Nodes;
};

Condition::Condition(std::string_view text, std::span<const AnimatorParameter> parameters) {
    Parser(text, parameters, Nodes).ReadAll();
}

bool Condition::Holds(std::span<const AnimatorParameter> parameters) const {
    // The root is the last node; an empty text has left none, and then the condition holds.
    return Nodes.empty() || Holds(Nodes.size() - 1, parameters);
}

void Condition::ConsumeTriggers(std::span<AnimatorParameter> parameters) const {
    if (!Nodes.empty()) ConsumeTriggers(Nodes.size() - 1, parameters);
}

bool Condition::Holds(size_t node, std::span<const AnimatorParameter> parameters) const {
    // For And, Or and Not, `left` is the index of a node; for the comparisons it is the index of a
    // parameter.
    const auto& [operation, left, right, number] = Nodes[node];
    switch (operation) {
        case Test::And: return Holds(left, parameters) && Holds(right, parameters);
        case Test::Or: return Holds(left, parameters) || Holds(right, parameters);
        case Test::Not: return !Holds(left, parameters);
        case Test::Less: return parameters[left].Value < number;
        case Test::AtMost: return parameters[left].Value <= number;
        case Test::Greater: return parameters[left].Value > number;
        case Test::AtLeast: return parameters[left].Value >= number;
        case Test::Equal: return parameters[left].Value == number;
        case Test::Unequal: return parameters[left].Value != number;
    }
    return false;
}

// Meant for a condition that has just held. It follows only the branches that count towards that,
// and nothing under a "not" is reset.
void Condition::ConsumeTriggers(size_t node, std::span<AnimatorParameter> parameters) const {
    const Node& part = Nodes[node];
    if (part.Operation == Test::And) {
        ConsumeTriggers(part.Left, parameters);
        ConsumeTriggers(part.Right, parameters);
    } else if (part.Operation == Test::Or) {
        // Only one side is used up, the left one if it holds. With "jump or attack" and both
        // triggers set, jump is reset and attack stays for a later transition.
        ConsumeTriggers(Holds(part.Left, parameters) ? part.Left : part.Right, parameters);
    } else if (part.Operation != Test::Not && parameters[part.Left].Type == AnimatorParameter::Kind::Trigger) {
        parameters[part.Left].Value = 0;
    }
}

}  // namespace vh
