/*
 * Checks buying, selling, eating and side missions by sending a client's requests and then reading
 * the stored row. The rows matter most here, because the client has already shown itself the
 * result and the server sends no item back. Messages are checked where others must hear of
 * something, or where experience is paid.
 */
#include "core/stats/event_flags.h"
#include "localserver/families/vitals.h"
#include "localserver/world/content.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

using server::Player;
using testing::ElementsAre;
using testing::IsEmpty;

/// Ada, a warrior with 400 coins, two apples, blueberries and six crab legs.
class ServerItemUse : public testing::Test {
protected:
    ServerItemUse() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob");
        server.Grant("Ada", {.Coins = 400, .Items = {"apple:2", "blueberries:1", "crab leg:6"}});
    }

    // Reads the row anew at each call, so an assertion sees the state after the latest request; a
    // Row kept from earlier would be out of date.
    server::Row Sheet() { return server.ReadRow("PlayerObjects", "Ada"); }
    double Held(std::string_view item) { return Sheet().Map("items").Number(item); }
    std::uint32_t WorthOf(const std::string& type) {
        return server.Run([type](server::World&) { return server::StatsOf(type)->TotalWorth(type); });
    }

    TestServer server;
};

TEST_F(ServerItemUse, WhatTheClientPredictedIsStoredOnceAndNothingIsGivenBack) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    const std::uint32_t charm = WorthOf("crab charm");
    // The subtraction below is unsigned, so a charm dearer than 400 would wrap round to a huge
    // number instead of going negative.
    ASSERT_GE(400u, charm);
    ada.Send("buyItem", "crab charm", 1u);
    EXPECT_EQ(Held("crab charm"), 1);
    EXPECT_EQ(Held("crab leg"), 1) << "Its recipe takes five legs.";
    EXPECT_EQ(Sheet().Number("coin"), 400 - charm);

    ada.Send("sellI", "crab charm", 1u);
    // The share is cut to whole coins. A worth of 55 would give back trunc(16.5) = 16, leaving 400
    // - 55 + 16 = 361.
    const double coins = 400 - charm + std::trunc(0.3f * static_cast<float>(charm));
    EXPECT_EQ(Sheet().Number("coin"), coins) << "A warrior sells for three tenths.";
    EXPECT_FALSE(Sheet().Map("items").Has("crab charm"));
    EXPECT_THAT(ada.Take("itemGiven"), IsEmpty());

    for (const char* refused : {"crab leg", "crab charm_s2", "coin"}) ada.Send("buyItem", refused, 1u);
    ada.Send("buyItem", "apple", 1000u);
    ada.Send("sellI", "apple", 3u);
    EXPECT_EQ(Held("apple"), 2);
    EXPECT_EQ(Sheet().Number("coin"), coins) << "Refusals change nothing.";
}

TEST_F(ServerItemUse, EatingHealsAndTellsTheRoom) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    server.With("Ada", [](Player& player) {
        server::Damage(player, 10);
        player.Sheet().TotalMP.Set(20);
    });
    // Clears the news of the damage, since the full Take below must hold nothing but the two
    // meals.
    bob.Take();
    ada.Send("consumeI", "apple");
    ada.Send("consumeI", "blueberries");
    ada.Send("consumeI", "crab leg");
    // Healing travels as negative damage: 20 health less 10, plus the apple's 8, makes 18. The
    // crab leg adds no message because it cannot be eaten.
    EXPECT_THAT(bob.Take(), ElementsAre(Message("dmgP", "Ada", -8, 18), Message("mp", "Ada", 8, true)));
    EXPECT_EQ(Held("apple"), 1);
    EXPECT_FALSE(Sheet().Map("items").Has("blueberries"));
    EXPECT_EQ(Held("crab leg"), 6);
}

TEST_F(ServerItemUse, ASideMissionPaysOnceAndTakesWhatItAskedFor) {
    using Flag = EventFlags::Flags;
    server.Grant("Ada", {.Items = {"crab leg:10"}});
    BareClient ada(server, "Ada");
    const auto legs = static_cast<std::uint16_t>(Flag::Collected15CrabLegsForTanya);
    ada.Send("compSideMission", legs);
    // The same flag by the other route must not pay again. It goes as 32 bits here and as 16 bits
    // in compSideMission.
    ada.Send("evTrig", std::uint32_t{legs});
    EXPECT_THAT(ada.Take("xp"), ElementsAre(Message("xp", 1600u)));
    // 6 + 10 = 16 legs, less the 15 handed over, leaves one.
    EXPECT_EQ(Held("crab leg"), 1);
    ada.Send("compSideMission", legs);
    EXPECT_THAT(ada.Take("xp"), IsEmpty());

    for (const Flag refused : {Flag::CompletedLookLikeBanana, Flag::Collected10SquisherForJamon, Flag::GotFactoryID}) {
        ada.Send("compSideMission", static_cast<std::uint16_t>(refused));
    }
    EXPECT_THAT(ada.Take("xp"), IsEmpty()) << "Without the outfit, the brains or a mission, nothing is paid.";
    // The text equals the one flag exactly, so a repeated or refused mission must not have been
    // added to it.
    EXPECT_EQ(server.ReadRow("PlayerOtherData", "Ada").Text("ev"), std::to_string(legs));
}

}  // namespace
}  // namespace vh::test
