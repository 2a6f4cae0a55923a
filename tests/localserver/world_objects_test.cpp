/*
 * Checks breakable objects and burning by sending blows and fire from one client and listening on
 * another. Server time is run forward to let a crate mend and a fire burn down, and health is read
 * from the stored row at the end.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Field = 2;

class ServerWorldObjects : public testing::Test {
protected:
    ServerWorldObjects() {
        for (const char* name : {"Ada", "Bob"}) server.AddCharacter(name);
    }

    TestServer server;
};

TEST_F(ServerWorldObjects, BlowsBreakACrateThatMendsAndNewcomersSeeItBroken) {
    BareClient ada(server, "Ada", Field);
    // A twig deals one a blow, and a crate holds ten.
    for (std::uint16_t left = 9; left > 0; --left) {
        ada.Send("dmgObj", "camp crate 1", true);
        ASSERT_THAT(ada.Take("dmgObj"), ElementsAre(Message("dmgObj", "camp crate 1", left, 1u)));
    }
    ada.Send("dmgObj", "camp crate 1", true);
    EXPECT_THAT(ada.Take("dmgObj"), ElementsAre(Message("dmgObj", "camp crate 1", std::uint16_t{0}, 1u)));
    ada.Send("dmgObj", "camp crate 1", true);
    EXPECT_THAT(ada.Take("dmgObj"), IsEmpty()) << "what is broken takes no more blows";
    ada.Send("dmgObj", "the moon", true);
    EXPECT_THAT(ada.Take("dmgObj"), IsEmpty());

    BareClient bob(server, "Bob", Field);
    // A newcomer is told the health left and the full health, here 0 of 10. The same message with
    // 10 of 10 announces the mending.
    EXPECT_THAT(bob.Take("dmgObjInfo"),
                ElementsAre(Message("dmgObjInfo", "camp crate 1", std::uint16_t{0}, std::uint16_t{10})));
    server.RunSeconds(61);
    EXPECT_THAT(bob.Take("dmgObjInfo"),
                ElementsAre(Message("dmgObjInfo", "camp crate 1", std::uint16_t{10}, std::uint16_t{10})));
}

TEST_F(ServerWorldObjects, AFireBurnsAPlayerUntilWaterOrTimeEndsIt) {
    BareClient ada(server, "Ada", Field);
    BareClient bob(server, "Bob", Field);
    // What Bob heard of the fire since he last listened.
    const auto heard = [&bob] {
        std::vector<Message> fire;
        // Taking everything at once keeps the order between the three types, which separate calls
        // for each type would lose.
        for (const Message& message : bob.Take()) {
            if (IsIn(message.Type(), {"stBurn", "endBurn", "pFireElec"})) fire.push_back(message);
        }
        return fire;
    };
    ada.Send("envBurn", 10u);
    ada.Send("envBurn", 10u);
    // The extra 0.05 seconds put the check just past the first tick, which takes 2 of 20 health
    // and leaves 18.
    server.RunSeconds(1.05);
    EXPECT_THAT(heard(), ElementsAre(Message("stBurn", "Ada"), Message("pFireElec", "Ada", 2u, 18, true)))
        << "one fire at a time";
    ada.Send("extinguishP");
    server.RunSeconds(2);
    EXPECT_THAT(heard(), ElementsAre(Message("endBurn", "Ada", true)));

    ada.Send("envBurn", 10u);
    server.RunSeconds(5.05);
    const std::vector<Message> burn = heard();
    // One start, five ticks and one end make seven. A fire that burns out ends without the true
    // that marks one put out by water.
    ASSERT_EQ(burn.size(), 7u);
    EXPECT_EQ(burn.back(), Message("endBurn", "Ada"));

    ada.Send("envDmg", 3u, std::uint8_t{0});
    // The first fire took one tick of 2 before the water, the second five ticks of 2, and the
    // direct damage 3, which leaves 5.
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Ada").Number("HP"), 20 - 2 - 5 * 2 - 3);
}

}  // namespace
}  // namespace vh::test
