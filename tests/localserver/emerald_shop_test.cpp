/*
 * Buys from the emerald shop as a client would and compares the wallet before and after. Ada
 * starts with 300 emeralds, and the expected balances are worked out from the WalletItems rows, so
 * no price is written here as a number. A refused purchase shows in an unchanged balance or in a
 * message that stays away.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerEmeraldShop : public testing::Test {
protected:
    ServerEmeraldShop() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
        server.Grant("Ada", {.Level = 6, .Emeralds = 300});
    }

    double Emeralds() { return server.ReadRow("WalletUsers", "Ada").Number("emeralds"); }
    std::string Owned() { return server.ReadRow("WalletUsers", "Ada").Text("items"); }
    double Price(const char* item) { return server.ReadRow("WalletItems", item).Number("emeralds"); }

    TestServer server;
};

TEST_F(ServerEmeraldShop, EveryPriceThatAWindowReadsIsSeeded) {
    for (const char* item :
         {"guild increase",   "portal booth",    "cosmeticchange", "emoji pack", "guild global XP", "points reset",
          "skill reset",      "more friends",    "shout",          "more items", "bank items",      "drum kit",
          "colorize",         "dances",          "custom menu",    "guild flag", "coin magnet",     "vendor insurance",
          "vendor promotion", "billboard rental"}) {
        EXPECT_GT(Price(item), 0) << item;
    }
}

TEST_F(ServerEmeraldShop, APurchaseTakesItsPriceOnceAndWhatIsBoughtOutIsRefused) {
    BareClient ada(server, "Ada");
    ada.Take();
    // One magnet is all that can be bought, so the second request costs nothing and adds no second
    // entry to the items text.
    ada.Send("pvMagnet");
    ada.Send("pvMagnet");
    EXPECT_EQ(Emeralds(), 300 - Price("coin magnet"));
    EXPECT_EQ(Owned(), "coin magnet");

    for (int bought = 0; bought < 5; ++bought) ada.Send("pvMoreItemsBuy");
    // Each accepts any number of replies, even none, so the cap of four is settled by the balance
    // in the next check.
    EXPECT_THAT(ada.Take(), testing::Each(Message("pvMoreItemsBuy")));
    EXPECT_EQ(Emeralds(), 300 - Price("coin magnet") - 4 * Price("more items")) << "four at most";

    const double left = Emeralds();
    ada.Send("pvGuildGlobalBuy");
    ada.Send("pvGMembers");
    EXPECT_EQ(Emeralds(), left) << "Without a guild there is nothing to buy for it.";
    ada.Send("pvGFlag");
    EXPECT_EQ(Emeralds(), left) << "Too dear now.";
}

TEST_F(ServerEmeraldShop, TheResetsGiveEveryPointBackToSpend) {
    server.Teach("Ada", "rage", 2);
    BareClient ada(server, "Ada"), bob(server, "Bob");
    ada.Take();
    bob.Take();
    ada.Send("pointResetBuy");
    ada.Send("skillsResetBuy");
    EXPECT_THAT(bob.Take(), ElementsAre(Message("pointsReset", "Ada"), Message("skillReset", "Ada")));
    // Ada is at level 6 and had rage taught at 2; after the resets 24 points and 12 in "p" are
    // free again, and rage is back at 0.
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Ada").Number("points"), 24);
    EXPECT_EQ(server.ReadRow("Skills", "Ada").Number("p"), 12);
    EXPECT_EQ(server.ReadRow("Skills", "Ada").Number("rage"), 0);
}

TEST_F(ServerEmeraldShop, AShoutReachesEveryRoomWithItsColourAndIsPaidFor) {
    BareClient ada(server, "Ada"), bob(server, "Bob", 2);
    ada.Take();
    bob.Take();
    ada.Send("shout", "Fish for sale!", 1.f, 0.5f, 0.f);
    ada.Send("shout", "<b>loud</b>", 1.f, 1.f, 1.f);
    // Bob is in another room and gets one shout: the text with angle brackets is neither passed on
    // nor charged nor counted.
    EXPECT_THAT(bob.Take(), ElementsAre(Message("shout", "Fish for sale!", 1.f, 0.5f, 0.f, "Ada")));
    EXPECT_EQ(Emeralds(), 300 - Price("shout"));
    EXPECT_EQ(server.ReadRow("FameRecords", "Ada").Number("shouts"), 1);

    // Ada's queue is emptied first, or her own shout could be mistaken for Bob's.
    ada.Take();
    BareClient poor(server, "Bob", 2);
    poor.Send("shout", "free words", 1.f, 1.f, 1.f);
    EXPECT_THAT(ada.Take("shout"), IsEmpty()) << "Bob has no emeralds.";
}

}  // namespace
}  // namespace vh::test
