/*
 * Checks the players' market, the emerald trade, hall donations and the donation schedule.
 * Requests go in through bare clients, and the outcome is read from the stored rows: coins and
 * items in PlayerObjects, emeralds in WalletUsers, open offers in VendedItems and VendedEmeralds.
 * Goods leave the seller as soon as they are listed, while the coins for a sold item reach the row
 * at once only if the seller is away. The figures in a test build on each other, so changing one
 * step shifts the ones after it.
 */
#include "engine/base/time.h"
#include "localserver/world/world.h"
#include "screens/emeralds/donation_dates_menu.h"
#include "support/bare_client.h"
#include "support/web_queries.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ada sells and Bob buys, both in the village; the stand already holds the traders' wares.
class ServerMarket : public testing::Test {
protected:
    ServerMarket() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
        // An item without a count stands for one, so Ada has a single sword to list.
        server.Grant("Ada", {.Coins = 100, .Emeralds = 30, .Items = {"monster bone:5", "iron sword_s2"}});
        server.Grant("Bob", {.Coins = 5000, .Emeralds = 2});
    }

    double Coins(const std::string& name) { return server.ReadRow("PlayerObjects", name).Number("coin"); }
    double Held(const std::string& name, std::string_view item) {
        return server.ReadRow("PlayerObjects", name).Map("items").Number(item);
    }
    double Emeralds(const std::string& name) { return server.ReadRow("WalletUsers", name).Number("emeralds"); }
    std::vector<std::string> Keys(const std::string& table) {
        return server.Run([table](server::World& world) { return world.Rows.Keys(table); });
    }
    /// The key of the one row of `table` whose `attribute` is `value`.
    std::string KeyWhere(const std::string& table, const std::string& attribute, const std::string& value) {
        // The first match wins, so a caller must make sure that only one row fits. An empty key
        // means none does, and the tests use that to see that an offer has ended.
        for (const std::string& key : Keys(table)) {
            if (server.ReadRow(table, key).Text(attribute) == value) return key;
        }
        return "";
    }

    TestServer server;
};

TEST_F(ServerMarket, AListedItemIsBoughtUnitByUnitAndTheSellerIsPaidWhenAwayOrOnSigningOut) {
    std::string key;
    {
        // Both clients live only to the end of this block. Ada's going is what pays her, and Bob
        // has to join again below.
        BareClient ada(server, "Ada"), bob(server, "Bob");
        // Three at 40 coins each, without extras. They leave her items at once: 5 - 3 = 2.
        ada.Send("vendItem", "monster bone", 3u, 40u, false, false);
        EXPECT_EQ(Held("Ada", "monster bone"), 2);
        key = KeyWhere("VendedItems", "p", "Ada");
        ASSERT_FALSE(key.empty());
        const server::Row listing = server.ReadRow("VendedItems", key);
        EXPECT_EQ(listing.Text("vndr"), "vendor area 1");
        EXPECT_EQ(listing.Number("amt"), 3);
        EXPECT_THAT(bob.Take("vendorIGive"), ElementsAre(Message("vendorIGive", key)));

        bob.Send("buyVItem", key);
        EXPECT_EQ(Held("Bob", "monster bone"), 1);
        EXPECT_EQ(Coins("Bob"), 4960);
        EXPECT_EQ(server.ReadRow("VendedItems", key).Number("amt"), 2);
        EXPECT_THAT(ada.Take("vendorIRemove"), ElementsAre(Message("vendorIRemove", key)));
        EXPECT_EQ(Coins("Ada"), 100) << "Her client does not know yet, so neither does her row.";
    }
    EXPECT_EQ(Coins("Ada"), 140) << "Paid as she signed out.";

    BareClient bob(server, "Bob");
    bob.Send("buyVItem", key);
    bob.Send("buyVItem", key);
    // 140 + 2 * 40 = 220. Bob has now paid for three units in all, 5000 - 120 = 4880, and the
    // fourth request below must leave that as it is.
    EXPECT_EQ(Coins("Ada"), 220) << "Paid at once while away.";
    EXPECT_FALSE(server.ReadRow("VendedItems", key).Has("amt")) << "The last unit ends the listing.";
    bob.Send("buyVItem", key);
    EXPECT_EQ(Coins("Bob"), 4880) << "A listing that is gone sells nothing.";
}

TEST_F(ServerMarket, RefusedListingsAndPurchasesChangeNothing) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    // The traders' wares are already listed, so the test compares with this list and cannot expect
    // an empty one.
    const std::vector<std::string> before = Keys("VendedItems");
    // Refused in turn: more bones than Ada holds, boots she was not given, coins as goods, and
    // bones from Bob, who has none.
    ada.Send("vendItem", "monster bone", 6u, 40u, false, false);
    ada.Send("vendItem", "leather boots", 1u, 5u, false, false);
    ada.Send("vendItem", "coin", 1u, 5u, false, false);
    bob.Send("vendItem", "monster bone", 1u, 5u, false, false);
    EXPECT_EQ(Keys("VendedItems"), before);
    EXPECT_EQ(Held("Ada", "monster bone"), 5);

    ada.Send("vendItem", "iron sword_s2", 1u, 4000u, true, true);
    // The two extras cost 15 emeralds together: 30 - 15 = 15.
    EXPECT_EQ(Emeralds("Ada"), 15) << "Insurance and promotion are paid in emeralds.";
    const std::string sword = KeyWhere("VendedItems", "p", "Ada");
    const server::Row listed = server.ReadRow("VendedItems", sword);
    // Find gives nothing when the attribute is missing, so this has to hold before the next line
    // looks inside.
    ASSERT_TRUE(listed.Find<bool>("promot"));
    EXPECT_TRUE(*listed.Find<bool>("promot"));
    bob.Send("buyVItem", sword);
    bob.Send("buyVItem", sword);
    EXPECT_EQ(Coins("Bob"), 1000) << "There was only the one.";
    EXPECT_EQ(Held("Bob", "iron sword_s2"), 1);
}

TEST_F(ServerMarket, EmeraldsAreSoldForCoinsAndTheBuyerHearsBeforeEveryoneElse) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    // Each request breaks one rule: 2 is under the least amount of 3, 9 is too low a price, and 31
    // is more than the 30 she owns. The replies come in the same order.
    ada.Send("vendEm", std::uint16_t{2}, 50u);
    ada.Send("vendEm", std::uint16_t{5}, 9u);
    ada.Send("vendEm", std::uint16_t{31}, 50u);
    EXPECT_THAT(ada.Take("vendEFail"), ElementsAre(Message("vendEFail", "You must sell at least 3 emeralds."),
                                                   Message("vendEFail", "Please enter a higher price."),
                                                   Message("vendEFail", "You do not own that many emeralds.")));
    EXPECT_EQ(Emeralds("Ada"), 30);

    ada.Send("vendEm", std::uint16_t{10}, 20u);
    EXPECT_EQ(Emeralds("Ada"), 20);
    // The seller hears of her success before the general notice. The notice carries true for a new
    // lot, and false below for a purchase.
    EXPECT_THAT(ada.Take(), ElementsAre(Message("vendESuccess"), Message("emVendChange", true)));
    const std::string lot = KeyWhere("VendedEmeralds", "player", "Ada");

    // Bob has had the notice of Ada's lot as well; it must go before his own replies are compared
    // whole.
    bob.Take();
    // One more than the lot holds, and then a lot that does not exist.
    bob.Send("buyVendorEm", lot, std::uint16_t{11});
    bob.Send("buyVendorEm", std::string("no such lot"), std::uint16_t{1});
    EXPECT_EQ(bob.Take("vendEmBuyFail").size(), 2u);
    bob.Send("buyVendorEm", lot, std::uint16_t{4});
    EXPECT_THAT(bob.Take(), ElementsAre(Message("vendEmBuySuccess"), Message("emVendChange", false)));
    // The price is for one emerald: 4 * 20 = 80 coins leave 4920, 2 + 4 = 6 emeralds are Bob's,
    // and 10 - 4 = 6 stay in the lot.
    EXPECT_EQ(Coins("Bob"), 4920);
    EXPECT_EQ(Emeralds("Bob"), 6);
    EXPECT_EQ(server.ReadRow("VendedEmeralds", lot).Number("amt"), 6);

    ada.Send("retrieveEm");
    // The six unsold emeralds come back to her 20, and the lot's row goes with them.
    EXPECT_EQ(Emeralds("Ada"), 26);
    EXPECT_TRUE(KeyWhere("VendedEmeralds", "player", "Ada").empty());
}

TEST_F(ServerMarket, FameDonationsAndTheScheduleAreServed) {
    BareClient ada(server, "Ada");
    ada.Send("hallDonate", 60u);
    ada.Send("hallDonate", 500u);
    EXPECT_EQ(Coins("Ada"), 40) << "A gift beyond the purse is refused.";
    EXPECT_EQ(server.ReadRow("FameRecords", "Ada").Number("hallDon"), 60);
    TestGame game;
    const HttpResponse most =
        Fetch(game, {fmt::format("http://127.0.0.1:{}/streaming/mostHallDonation.php", server.WebPort())});
    // Ada's 60 is far below the gift that already leads, so the page must still name the leader.
    EXPECT_EQ(most.Body, "Brindle,125000");

    ada.Send("getFame");
    const std::vector<Message> fame = ada.Take("fameGot");
    ASSERT_EQ(fame.size(), 1u);
    EXPECT_EQ(fame[0], Message("fameGot", std::uint16_t{5}, 0u, std::uint16_t{0}, std::uint16_t{0}, std::uint16_t{0},
                               std::uint16_t{0}, std::uint16_t{0}, 5u));

    // The key comes from the client's own DayKey, and ParseDrop must accept the stored time, so
    // the test fails if the server writes either in a form the menu cannot read. The cast is there
    // because the system clock may tick finer than milliseconds.
    const std::string today = DonationDatesMenu::DayKey(
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    const server::Row drop = server.ReadRow("DonationDates", today);
    EXPECT_TRUE(DonationDatesMenu::ParseDrop(today, drop.Text("time")));
    EXPECT_GT(drop.Number("area"), 0);
}

}  // namespace
}  // namespace vh::test
