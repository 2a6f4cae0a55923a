/*
 * Checks the server's rules for an archer's guard, arrows and healing through clients that send
 * messages and take what they hear. A test signs in Ada and, where someone else must hear or be
 * struck, Bob; RunSeconds lets the server's time pass between a message and its effect.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Ada is an archer with the leaf guard, whose guard lasts 17 seconds; Bob watches in the same room.
class ServerArchery : public testing::Test {
protected:
    ServerArchery() {
        server.AddCharacter("Ada", WeaponStat::ClassType::Archer);
        server.AddCharacter("Bob");
        server.Teach("Ada", "leaf guard");
    }

    TestServer server;
};

TEST_F(ServerArchery, AGuardLastsItsTimeAndASecondOneReplacesTheFirst) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    ada.Send("leafG");
    EXPECT_THAT(bob.Take("leafG"), ElementsAre(Message("leafG", "Ada")));
    EXPECT_THAT(ada.Take("leafG"), ElementsAre(Message("leafG", "Ada"))) << "The archer's own client makes it too.";
    server.RunSeconds(10);
    ada.Send("leafG");
    EXPECT_THAT(bob.Take(), ElementsAre(Message("endLeafG", "Ada"), Message("leafG", "Ada")))
        << "The live one ends before the new one begins.";
    // The first guard was due to end at 17 seconds and the second, made at 10, at 27. This stops
    // at 26.9, past the one and short of the other, and the next 0.2 seconds cross the second.
    server.RunSeconds(16.9);
    EXPECT_THAT(bob.Take("endLeafG"), IsEmpty()) << "The first one's end was called off.";
    server.RunSeconds(0.2);
    EXPECT_THAT(bob.Take("endLeafG"), ElementsAre(Message("endLeafG", "Ada")));

    ada.Take();
    bob.Send("leafG");
    server.RunSeconds(0.1);
    EXPECT_THAT(ada.Take("leafG"), IsEmpty()) << "Only one who has learnt it summons a guard.";
}

TEST_F(ServerArchery, AGuardEndsForTheRoomThatTheArcherLeaves) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    ada.Send("leafG");
    bob.Take();
    // Hardly any time has passed, so the end that Bob hears comes from the leaving and not from
    // the 17 seconds.
    ada.ChangeRoom(4);
    EXPECT_THAT(bob.Take("endLeafG"), ElementsAre(Message("endLeafG", "Ada")));
    server.RunSeconds(20);
    ada.Take();
    EXPECT_THAT(ada.Take("endLeafG"), IsEmpty()) << "It ended once, at the leaving.";
}

TEST_F(ServerArchery, EachArrowShotUsesOneUp) {
    BareClient ada(server, "Ada");
    const auto arrows = [&] {
        return server.With("Ada", [](server::Player& archer) { return archer.Items().Count("arrow"); });
    };
    const std::uint32_t before = arrows();
    // The counts are unsigned: with fewer than two arrows `before - 2` would wrap round to a huge
    // number.
    ASSERT_GT(before, 2);
    ada.Send("a");
    ada.Send("a");
    server.RunSeconds(0.1);
    EXPECT_EQ(arrows(), before - 2);
}

TEST_F(ServerArchery, AHoardArrowHealsTheFriendWhomItStrikes) {
    server.Teach("Ada", "cupids hoard", 2);
    // Healing is told as negative damage: from 5 HP, -4 leads to the 9 in the message below.
    server.WriteRow("PlayerObjects", "Bob", {{"HP", 5.0}});
    BareClient ada(server, "Ada"), bob(server, "Bob");
    // The one who is struck sends this and names the archer, so it is Ada's skill that heals Bob.
    bob.Send("arHeal", "Ada");
    const std::vector<Message> healed = ada.Take("dmgP");
    ASSERT_THAT(healed, SizeIs(1));
    EXPECT_EQ(healed[0], Message("dmgP", "Bob", -4, 9)) << "Two levels heal 4.";
    bob.Take();
    ada.Send("arHeal", "Bob");
    ada.Send("arHeal", "Ada");
    server.RunSeconds(0.1);
    EXPECT_THAT(bob.Take("dmgP"), IsEmpty()) << "Bob has no healing hoard, and nobody heals himself.";
}

}  // namespace
}  // namespace vh::test
