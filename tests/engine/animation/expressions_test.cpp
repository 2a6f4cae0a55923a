/*
 * Checks the two small languages used in animation content: conditions over parameters, and curves
 * written as time:value keys. Both are parsed from text first and evaluated afterwards, and text
 * that cannot be understood throws while it is being parsed. Conditions are tested against one
 * shared set of parameters.
 */
#include <gtest/gtest.h>

#include "engine/animation/condition.h"
#include "engine/animation/curve.h"

namespace vh::test {
namespace {

using Kind = AnimatorParameter::Kind;

// The names are awkward on purpose of the parser: "eat" begins "eat food", which holds a space,
// and "notice" begins with the operator "not".
std::vector<AnimatorParameter> SomeParameters() {
    return {{"on", Kind::Bool, 1},       {"off", Kind::Bool, 0},         {"health", Kind::Int, -2},
            {"eat", Kind::Trigger, 0},   {"eat food", Kind::Trigger, 1}, {"notice", Kind::Trigger, 1},
            {"speed", Kind::Float, 0.7f}};
}

TEST(Condition, EvaluatesWithTheUsualPrecedence) {
    const auto parameters = SomeParameters();
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"on and not off", true},
        {"on or off and off", true},
        {"(on or off) and off", false},
        {"not off and off", false},
        {"health<=-2 and health != 0", true},
        {"health < -2", false},
        {"speed == 0.7 and speed >= 0.7 and not speed > 0.7", true},
        {"eat food and not eat", true},
        {"notice", true},
    };
    for (const auto& [text, holds] : cases) EXPECT_EQ(Condition(text, parameters).Holds(parameters), holds) << text;
    for (const char* bad : {"of", "on and", "(on", "on off", "health < many", "health = 1"}) {
        EXPECT_THROW(Condition(bad, parameters), GameError) << bad;
    }
}

// "notice" is set, but its branch fails because of "off", so "eat food" alone made the condition
// true and is used up.
TEST(Condition, ConsumesOnlyTheTriggersThatMadeItHold) {
    auto parameters = SomeParameters();
    Condition("on and (notice and off or eat food)", parameters).ConsumeTriggers(parameters);
    EXPECT_TRUE(Condition("on and notice and not eat food", parameters).Holds(parameters));
}

// The steep rise to 9 followed by the slow one to 10 tempts a smooth curve above 10. Outside its
// keys the curve holds the first or last value.
TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve = Curve::Parse("0.1:0 0.2:9 1:10 2:10 3:-5");
    EXPECT_EQ(curve.NumberAt(0), 0);
    EXPECT_EQ(curve.NumberAt(0.2f), 9);
    EXPECT_EQ(curve.NumberAt(9), -5);
    for (int i = 0; i < 300; ++i) EXPECT_LE(curve.NumberAt(static_cast<float>(i) / 100), 10.0001f) << i;

    EXPECT_FLOAT_EQ(Curve::Parse("linear 0:0 1:8").NumberAt(0.25f), 2);
    EXPECT_EQ(Curve::Parse("step 0:0 1:8").NumberAt(0.9f), 0);
    EXPECT_EQ(Curve::Parse("0:1 0 0 1:#00000000").ColorAt(0.5f), (Color{0.5f, 0, 0, 0.5f}));
    for (const char* bad : {"", "1:0 0:1", "0:tall", "0: 1:2"}) EXPECT_THROW(Curve::Parse(bad), GameError) << bad;
}

// The second half mirrors the first, so the slope at the seam must match the slope at the inner
// key at 2.
TEST(Curve, KeepsItsPaceThroughTheSeamOfALoop) {
    Curve swing = Curve::Parse("0:0 1:30 2:0 3:-30 4:0");
    swing.CloseLoop(4);
    EXPECT_NEAR(swing.NumberAt(0.01f), -swing.NumberAt(2.01f), 1e-3);
    EXPECT_NEAR(swing.NumberAt(3.99f), -swing.NumberAt(1.99f), 1e-3);
}

}  // namespace
}  // namespace vh::test
