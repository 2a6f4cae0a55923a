/*
 * Plays both sides of a trade and checks that goods move together or not at all. The fixture
 * leaves Ada and Bob in an agreed trade; Offer then puts goods on the table, and acceptances and
 * confirmations follow. Offers alone move nothing: a trade is settled when one side accepts and
 * the other confirms or accepts too. Messages show what each side is told, and the stored rows
 * show what moved.
 */
#include "support/bare_client.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ada and Bob in the village, with a trade between them already agreed.
class ServerTrades : public testing::Test {
protected:
    ServerTrades() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
        server.Grant("Ada", {.Coins = 1000, .Emeralds = 20, .Items = {"apple:5", "iron sword"}});
        server.Grant("Bob", {.Coins = 300, .Items = {"leather vest:2"}});
        // The clients are built here and not in an initializer list, because the characters and
        // their goods have to be set up first.
        ada.emplace(server, "Ada");
        bob.emplace(server, "Bob");
        ada->Send("tradeReqTo", "Bob");
        bob->Send("tradeReqAcc", "Ada");
        // Drops what the request and its acceptance produced, so the tests start with empty
        // queues.
        ada->Take();
        bob->Take();
    }

    double Stored(const char* name, const char* item) {
        server::Row row = server.ReadRow("PlayerObjects", name);
        // Coins have a column of their own, while other goods are entries in the items map. The
        // string_view makes the comparison look at the text; two const char pointers would compare
        // addresses.
        return std::string_view(item) == "coin" ? row.Number("coin") : row.Map("items").Number(item);
    }
    double Emeralds(const char* name) { return server.ReadRow("WalletUsers", name).Number("emeralds"); }
    /// Ada offers two apples, 200 coins and 5 emeralds; Bob a vest and 50 coins.
    void Offer() {
        ada->Send("myTState", "Bob", 200u, 5u, "apple", "2");
        bob->Send("myTState", "Ada", 50u, 0u, "leather vest", "1");
    }
    // These are the constructor's grants, so the check fits any moment before a trade has
    // succeeded.
    void ExpectNothingMoved() {
        EXPECT_EQ(Stored("Ada", "apple"), 5);
        EXPECT_EQ(Stored("Ada", "coin"), 1000);
        EXPECT_EQ(Stored("Bob", "leather vest"), 2);
        EXPECT_EQ(Stored("Bob", "coin"), 300);
        EXPECT_EQ(Emeralds("Ada"), 20);
    }

    TestServer server;
    // Declared after the server, so the clients are destroyed before the server they refer to.
    std::optional<BareClient> ada, bob;
};

TEST_F(ServerTrades, OffersAndWordsReachThePartnerAndAConfirmationMovesBothSidesAtOnce) {
    Offer();
    ada->Send("tMsg", "Deal?", "Bob");
    // A request names the partner; the copy that arrives names the sender in its last place
    // instead. The order also shows that the offer was passed on before the words.
    EXPECT_THAT(bob->Take(),
                ElementsAre(Message("myTState", 200u, 5u, "apple", "2", "Ada"), Message("tMsg", "Deal?", "Ada")));
    EXPECT_THAT(ada->Take(), ElementsAre(Message("myTState", 50u, 0u, "leather vest", "1", "Bob")));

    ada->Send("tAccepted", "Bob");
    EXPECT_THAT(bob->Take(), ElementsAre(Message("tAccepted", "Ada")));
    // One acceptance binds nobody yet; the goods move on Bob's tradeFinal.
    ExpectNothingMoved();
    bob->Send("tradeFinal", "Ada");
    EXPECT_THAT(ada->Take(), ElementsAre(Message("tradeFinished")));
    EXPECT_THAT(bob->Take(), ElementsAre(Message("tradeFinished")));

    EXPECT_EQ(Stored("Ada", "apple"), 3);
    EXPECT_EQ(Stored("Ada", "leather vest"), 1);
    // 1000 - 200 + 50 = 850 for Ada, and 300 - 50 + 200 = 450 for Bob.
    EXPECT_EQ(Stored("Ada", "coin"), 850);
    EXPECT_EQ(Stored("Bob", "apple"), 2);
    EXPECT_EQ(Stored("Bob", "leather vest"), 1);
    EXPECT_EQ(Stored("Bob", "coin"), 450);
    EXPECT_EQ(Emeralds("Ada"), 15);
    EXPECT_EQ(Emeralds("Bob"), 5);

    // Both messages refer to a trade that has ended, and Bob must hear nothing of either.
    bob->Send("tradeFinal", "Ada");
    ada->Send("myTState", "Bob", 1u, 0u, "", "");
    EXPECT_THAT(bob->Take(), IsEmpty()) << "The trade is over.";
}

TEST_F(ServerTrades, CrossedAcceptancesAreFinal) {
    Offer();
    ada->Send("tAccepted", "Bob");
    // Neither side sends tradeFinal here: an acceptance that meets the other's acceptance counts
    // as the confirmation.
    bob->Send("tAccepted", "Ada");
    EXPECT_THAT(ada->Take("tradeFinished"), testing::SizeIs(1));
    EXPECT_THAT(bob->Take("tradeFinished"), testing::SizeIs(1));
    EXPECT_EQ(Stored("Bob", "apple"), 2);
}

TEST_F(ServerTrades, WhatCannotBeExchangedFailsTheTradeForBothAndMovesNothing) {
    // Ada's messages are all sent before Bob's. In the first case Bob raises his coins from 50 to
    // 60 after Ada agreed to the old offer, so his confirmation must not bind her to the new one.
    // The last case names two items but gives one count.
    const struct {
        const char* Why;
        std::vector<Message> FromAda, FromBob;
    } cases[] = {
        {"an offer changed after the other accepted",
         {Message("tAccepted", "Bob")},
         {Message("myTState", "Ada", 60u, 0u, "leather vest", "1"), Message("tradeFinal", "Ada")}},
        {"an offer changed after its own acceptance",
         {Message("tAccepted", "Bob"), Message("myTState", "Bob", 1u, 0u, "", "")},
         {}},
        {"more apples than Ada holds",
         {Message("myTState", "Bob", 0u, 0u, "apple", "6"), Message("tAccepted", "Bob")},
         {Message("tradeFinal", "Ada")}},
        {"an unreadable offer", {Message("myTState", "Bob", 0u, 0u, "apple,iron sword", "1")}, {}},
    };
    for (const auto& [why, fromAda, fromBob] : cases) {
        SCOPED_TRACE(why);
        Offer();
        for (const Message& message : fromAda) ada->Send(message);
        for (const Message& message : fromBob) bob->Send(message);
        for (BareClient* side : {&*ada, &*bob}) {
            std::vector<std::string> ends;
            for (const Message& heard : side->Take()) {
                // Offers and acceptances are passed on too, so just the endings are kept.
                // Comparing the whole list also catches a failure that is reported twice.
                if (heard.Type() == "tradeFailed" || heard.Type() == "tradeFinished") ends.push_back(heard.Type());
            }
            EXPECT_THAT(ends, ElementsAre("tradeFailed"));
        }
        // The cases share one server, so the fixed starting amounts hold for a later case because
        // the earlier ones moved nothing.
        ExpectNothingMoved();
        // The next case starts a new trade.
        ada->Send("tradeReqTo", "Bob");
        bob->Send("tradeReqAcc", "Ada");
        ada->Take();
        bob->Take();
    }
}

TEST_F(ServerTrades, APartnerWhoGoesEndsTheTrade) {
    Offer();
    ada->Send("tAccepted", "Bob");
    // Ada has accepted and Bob has not, so his leaving must undo a trade that was one step from
    // done.
    bob->Disconnect();
    EXPECT_THAT(ada->Take("tradeFailed"), testing::SizeIs(1));
    ExpectNothingMoved();
}

}  // namespace
}  // namespace vh::test
