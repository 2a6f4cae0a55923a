/*
 * Checks what the smith, the bank and the bargain bins do to Ada's stored sheet, coins and
 * messages. Requests go in through a bare client, and the outcome is read back from the database
 * rows. Prices are asked of the server's own item statistics, so the tests hold when those numbers
 * change. Most tests end with a round of requests that must be refused, comparing the whole sheet
 * before and after.
 */
#include "core/stats/all_stats.h"
#include "localserver/world/content.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ada at the smith, the bank and the bins, with coins, a sword, a vest, stones and a colorizer.
class ServerShops : public testing::Test {
protected:
    ServerShops() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
        server.Grant("Ada", {.Coins = 30000,
                             .Items = {"knight sword", "leather vest", "stage 1 sharpening stone:2", "colorizer",
                                       "apple:4", "monster bone"}});
    }

    server::Row Sheet() { return server.ReadRow("PlayerObjects", "Ada"); }
    // Reads the stack size from the stored items map. The tests call Has where an item must be
    // gone, since that tells a removed entry from one left behind with a count of 0.
    double Held(std::string_view item) { return Sheet().Map("items").Number(item); }
    double Coins() { return Sheet().Number("coin"); }
    // Asks for the price inside server.Run, with the arguments captured by value.
    std::uint32_t Cost(const std::string& type, ItemStat::UpgradeType kind, std::uint8_t stage) {
        return server.Run([=](server::World&) { return server::StatsOf(type)->IncreaseCost(kind, stage); });
    }
    std::uint32_t Worth(const std::string& type) {
        return server.Run([=](server::World&) { return server::StatsOf(type)->TotalWorth(type); });
    }

    TestServer server;
};

TEST_F(ServerShops, UpgradesAndColoursAreStoredSilentlyAndRefusalsChangeNothing) {
    BareClient ada(server, "Ada");
    // The cost is taken for stage 1 because the plain sword has no stage yet; the kind 0 in the
    // request below is the sharpening priced here.
    const std::uint32_t cost = Cost("knight sword", ItemStat::UpgradeType::SHARPEN, 1);
    ada.Send("upgradeItem", "knight sword", std::uint8_t{0});
    EXPECT_EQ(Held("knight sword_s1"), 1);
    EXPECT_FALSE(Sheet().Map("items").Has("knight sword"));
    // The grant held two stones and one stage uses up one.
    EXPECT_EQ(Held("stage 1 sharpening stone"), 1);
    EXPECT_EQ(Coins(), 30000 - cost);

    const std::uint32_t dye =
        server.Run([](server::World&) { return server::StatsOf("leather vest")->ColorizeCost(); });
    ada.Send("colorizeItem", "leather vest", std::uint8_t{7});
    // The colour number becomes a suffix of two digits, so 7 is stored as _c07 and 42, in the next
    // test, as _c42.
    EXPECT_EQ(Held("leather vest_c07"), 1);
    EXPECT_FALSE(Sheet().Map("items").Has("colorizer"));
    EXPECT_EQ(Coins(), 30000 - cost - dye);
    EXPECT_THAT(ada.Take("itemGiven"), IsEmpty());

    // Comparing the whole row catches a lost stone or coin as well as a changed item. One stage 1
    // stone is still held, so the first refusal shows that a sword at stage 1 does not accept it
    // for stage 2.
    const server::Row before = Sheet();
    ada.Send("upgradeItem", "knight sword_s1", std::uint8_t{0});   // the stage 2 stone is missing
    ada.Send("upgradeItem", "leather vest_c07", std::uint8_t{0});  // armour cannot be sharpened
    ada.Send("upgradeItem", "apple", std::uint8_t{1});
    ada.Send("upgradeItem", "knight sword_s1", std::uint8_t{5});    // colouring is no stage
    ada.Send("colorizeItem", "knight sword_s1", std::uint8_t{12});  // no colorizer is left
    EXPECT_EQ(Sheet(), before);
}

TEST_F(ServerShops, AWornItemChangesInItsSlotAndTheRoomSeesIt) {
    // Puts the vest into its slot before Ada joins. The write names just the slot; the vest and
    // colorizer granted by the constructor stay in the row and are needed below.
    server.WriteRow("PlayerObjects", "Ada", {{"shir", std::string("leather vest")}});
    BareClient ada(server, "Ada"), bob(server, "Bob");
    // Empties Bob's queue of what he heard on joining.
    bob.Take();
    ada.Send("colorizeItem", "leather vest", std::uint8_t{42});
    EXPECT_EQ(Sheet().Text("shir"), "leather vest_c42");
    // A worn item is recorded twice, in its slot and in the items map, and both must get the new
    // name or the slot would point to an item that Ada no longer holds.
    EXPECT_EQ(Held("leather vest_c42"), 1);
    EXPECT_FALSE(Sheet().Map("items").Has("leather vest"));
    EXPECT_THAT(bob.Take("itemEquipped"), ElementsAre(Message("itemEquipped", "Ada", "leather vest_c42", 2, false)));
}

TEST_F(ServerShops, TheBankKeepsCoinsAndStacksForWhoeverBoughtStorage) {
    BareClient ada(server, "Ada");
    ada.Send("bankD", 500u);
    ada.Send("storeItem", "apple");
    EXPECT_EQ(server.ReadRow("Banks", "Ada").Number("coin"), 500);
    EXPECT_EQ(Held("apple"), 4) << "Without item storage the stack stays.";
    // Item storage is a purchase recorded in the wallet row. Coins needed no such purchase: the
    // deposit of 500 above went through without it.
    server.WriteRow("WalletUsers", "Ada", {{"items", std::string("bank items")}});
    ada.Send("storeItem", "apple");
    ada.Send("bankW", 200u);
    server::Row bank = server.ReadRow("Banks", "Ada");
    EXPECT_EQ(bank.Number("coin"), 300);
    EXPECT_EQ(bank.Map("items").Number("apple"), 4);
    EXPECT_FALSE(Sheet().Map("items").Has("apple"));
    // 30000 - 500 + 200 = 29700, while the bank keeps 500 - 200 = 300.
    EXPECT_EQ(Coins(), 29700);

    const server::Row before = Sheet();
    // Each refused amount lies just outside what is allowed: nothing at all, and one coin more
    // than the 300 in the bank. The deposit below is one more than the 29700 in hand, and the bone
    // was never stored.
    for (const std::uint32_t amount : {0u, 301u}) ada.Send("bankW", amount);
    ada.Send("bankD", 29701u);
    ada.Send("retrieveItem", "monster bone");
    EXPECT_EQ(Sheet(), before);
    EXPECT_EQ(server.ReadRow("Banks", "Ada").Number("coin"), 300);

    ada.Send("retrieveItem", "apple");
    EXPECT_EQ(Held("apple"), 4);
    EXPECT_FALSE(server.ReadRow("Banks", "Ada").Map("items").Has("apple"));
}

TEST_F(ServerShops, ABinAnswersItsBuyerBeforeItTellsTheRoom) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    // Both queues must be empty here, because the Take calls below without a type compare the
    // complete list of messages in order.
    ada.Take();
    bob.Take();
    const std::string seeded = server.ReadRow("BargainBins", "bargain bin 1").Text("itemName");
    ASSERT_FALSE(seeded.empty());
    // Half the worth in whole numbers: a worth of 45 would give a price of 22.
    const std::uint32_t price = Worth(seeded) / 2;
    ada.Send("buyBargainItem", "bargain bin 1");
    // The buyer's answer must come before the news of the bin. Ada hears both, being in the room
    // herself, while Bob hears the change alone.
    EXPECT_THAT(ada.Take(), ElementsAre(Message("bargainBuySuccess", seeded, price),
                                        Message("binChange", "bargain bin 1", "none")));
    EXPECT_THAT(bob.Take("binChange"), ElementsAre(Message("binChange", "bargain bin 1", "none")));
    EXPECT_EQ(Held(seeded), 1);
    EXPECT_EQ(Coins(), 30000 - price);

    // The empty bin takes up to its limit of plain worth, and pays 45% of the full worth.
    const double coins = Coins();
    ada.Send("sellBargainItem", "bargain bin 2", "monster bone");
    EXPECT_THAT(ada.Take(), ElementsAre(Message("bargainSellSuccess", "monster bone"),
                                        Message("binChange", "bargain bin 2", "monster bone")));
    // The payment is worked out in float and cut to whole coins, so a worth of 10 gives about 4.5
    // and pays 4. Doing it in double could differ by a coin where the product lies close to a
    // whole number.
    EXPECT_EQ(Coins(), coins + std::trunc(static_cast<float>(Worth("monster bone")) * 0.45f));
    EXPECT_EQ(server.ReadRow("BargainBins", "bargain bin 2").Text("itemName"), "monster bone");

    const server::Row before = Sheet();
    ada.Send("sellBargainItem", "bargain bin 2", "apple");  // the bin is full now
    ada.Send("buyBargainItem", "bargain bin 1");            // and this one is empty
    ada.Send("buyBargainItem", "no such bin");
    EXPECT_EQ(Sheet(), before);
    // Refusals at the bins are silent: neither an error nor a bin change is sent.
    EXPECT_THAT(ada.Take(), IsEmpty());
}

}  // namespace
}  // namespace vh::test
