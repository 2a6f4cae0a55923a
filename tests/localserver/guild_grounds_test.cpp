/*
 * Runs the two contests of the Trial Ring, its outpost and its hill, and asks the web pages that
 * rank players and guilds. Clients report entering and leaving, RunSeconds moves the clock, and
 * the newest postInfo or KOTHtick message shows the count. Results are also read from the rows in
 * which they are kept.
 */
#include "engine/base/text.h"
#include "localserver/families/king_of_the_hill.h"
#include "support/bare_client.h"
#include "support/web_queries.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Outpost = "Trial Ring Outpost";

/// Ada and Bob of "Oak" and Cy of "Elm", in the Trial Ring with its hill and outpost.
class ServerGuildGrounds : public testing::Test {
protected:
    ServerGuildGrounds() {
        for (const char* name : {"Ada", "Bob", "Cy"}) server.AddCharacter(name);
        for (const auto& [guild, members, levels] :
             {std::tuple{"Oak", "Ada,Bob", 14.0}, std::tuple{"Elm", "Cy", 20.0}}) {
            // The "m" field is a comma-separated list of members; Elm's 20 levels against Oak's 14
            // put it first on the ranking pages.
            server.WriteRow("Guilds", guild, {{"m", members}, {"tLvls", levels}});
        }
        for (const auto& [name, guild] : {std::pair{"Ada", "Oak"}, {"Bob", "Oak"}, {"Cy", "Elm"}}) {
            server.WriteRow("PlayerObjects", name, {{"guild", guild}});
        }
    }
    static Message Info(const std::string& holder, const std::string& first = {}, float firstSeconds = 0) {
        return Message("postInfo", Outpost, holder, first, firstSeconds, "", 0.f);
    }
    HttpResponse Ask(const std::string& path) {
        return Fetch(game, {fmt::format("http://127.0.0.1:{}{}", server.WebPort(), path)});
    }

    TestServer server;
    TestGame game;
};

TEST_F(ServerGuildGrounds, AGuildAloneInTheOutpostTakesItAndAnotherGuildStopsIt) {
    BareClient ada(server, "Ada", 4), cy(server, "Cy", 4);
    EXPECT_THAT(ada.Take("postInfo"), ElementsAre(Info(""))) << "A newcomer hears who holds it.";
    ada.Send("inOPost", std::string("no such outpost"));
    ada.Send("inOPost", std::string(Outpost));
    server.RunSeconds(10);
    EXPECT_EQ(cy.Take("postInfo").back(), Info("", "Oak", 10));

    cy.Send("inOPost", std::string(Outpost));
    // Emptying the queue makes sure that the next back() is a message from the contested seconds.
    cy.Take();
    server.RunSeconds(10);
    EXPECT_EQ(cy.Take("postInfo").back(), Info("", "Oak", 10)) << "Contested, it stands still.";

    // Cy leaves his guild inside; going out still takes him out.
    server.WriteRow("PlayerObjects", "Cy", {{"guild", ""}});
    // Sent while Cy's row names no guild. If he were still counted inside, Oak's time would stand
    // at 10 and the outpost would not fall in the next 20 seconds.
    cy.Send("outOPost", std::string(Outpost));
    server.WriteRow("PlayerObjects", "Cy", {{"guild", "Elm"}});
    server.RunSeconds(20);
    EXPECT_EQ(cy.Take("postInfo").back(), Info("Oak"));
    EXPECT_EQ(server.ReadRow("private/Outposts", Outpost).Text("guild"), "Oak");
}

TEST_F(ServerGuildGrounds, WithoutAGuildNobodyCountsInTheOutpost) {
    server.WriteRow("PlayerObjects", "Bob", {{"guild", ""}});
    BareClient bob(server, "Bob", 4);
    bob.Take();
    bob.Send("inOPost", std::string(Outpost));
    server.RunSeconds(5);
    EXPECT_THAT(bob.Take("postInfo"), IsEmpty());
}

TEST_F(ServerGuildGrounds, TheLongestOnTheHillWinsTheJackpot) {
    server.Run([](server::World& world) { server::RulesOfTheHill(world).WinSeconds = 3; });
    BareClient ada(server, "Ada", 4), bob(server, "Bob", 4);
    ada.Send("onHill");
    server.RunSeconds(1);
    bob.Send("onHill");
    server.RunSeconds(1);
    // The pot starts from 500 and gains 5 a second for each player on the hill: 505 with Ada, 515
    // after a second with both, and 520 once Bob has stepped off.
    EXPECT_EQ(bob.Take("KOTHtick").back(), Message("KOTHtick", "Ada", 2.f, 515u, "Ada", 2.f, "Bob", 1.f));
    bob.Send("offHill");
    server.RunSeconds(1);
    const std::vector<Message> end = bob.Take();
    ASSERT_EQ(end.size(), 3u);
    EXPECT_EQ(end[0], Message("KOTHtick", "Ada", 3.f, 520u, "Ada", 3.f));
    EXPECT_EQ(end[1].Type(), "newI") << "The jackpot falls at her feet.";
    EXPECT_EQ(end[1].GetUInt(6), 520u);
    EXPECT_EQ(end[2], Message("winnerKOTH", "Ada"));

    const std::vector<std::string> wins = server.Run([](server::World& world) { return world.Rows.Keys("KOTH"); });
    // The key of a win is not known beforehand, so the table's keys are listed and the one row is
    // read through them.
    ASSERT_EQ(wins.size(), 1u);
    const server::Row win = server.ReadRow("KOTH", wins[0]);
    EXPECT_EQ(win.Text("player"), "Ada");
    EXPECT_EQ(win.Number("coin"), 520);
    server.RunSeconds(1);
    // Ada has not left the hill, so she counts from 1 again, and the pot is back at 505.
    EXPECT_EQ(bob.Take("KOTHtick").back(), Message("KOTHtick", "Ada", 1.f, 505u, "Ada", 1.f)) << "A new match.";
}

TEST_F(ServerGuildGrounds, TheRankingPagesNameTheBest) {
    server.Grant("Bob", {.Level = 5});
    server.Grant("Cy", {.Level = 3});
    server.WriteRow("PlayerObjects", "Ada", {{"kills", 12.0}});
    const std::vector<std::string> ranks = Split(Ask("/streaming/hallOfFame_ranks.php").Body, ',');
    ASSERT_EQ(ranks.size(), 29u);
    // Bob at level 5, Cy at 3 and then Ada fill the first three places, and Ada's 12 kills give
    // her the fourth; nobody else has a kill, so the next two stay empty.
    EXPECT_THAT(std::vector(ranks.begin(), ranks.begin() + 7), ElementsAre("Bob", "Cy", "Ada", "Ada", "", "", "Elm"));
    // Ranks count from 1; a rank past the last guild, 0 and a text that is no number give an empty
    // body.
    const std::pair<const char*, const char*> places[] = {{"1", "Elm"}, {"2", "Oak"}, {"3", ""}, {"0", ""}, {"x", ""}};
    for (const auto& [rank, guild] : places)
        EXPECT_EQ(Ask(std::string("/streaming/topGuilds.php?rank=") + rank).Body, guild);
}

}  // namespace
}  // namespace vh::test
