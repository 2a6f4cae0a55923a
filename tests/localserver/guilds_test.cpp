/*
 * Founds, edits, joins, leaves and disbands guilds through client messages, then compares the
 * Guilds and PlayerObjects rows and the messages that other players get. Membership is kept on
 * both sides, in the guild's "m" list and in the player's "guild" field, while "perms" holds ranks
 * by name. Tests that set up members by hand therefore write both sides before they go on. The
 * last test looks at the guilds of a newly made world and fetches a flag over HTTP.
 */
#include "engine/render/texture.h"
#include "support/bare_client.h"
#include "support/web_queries.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The guild messages carry the description as bytes and not as a string, so the text is converted
// before it is sent.
Bytes AsByteArray(std::string_view text) { return Bytes(text.begin(), text.end()); }

/// Ada, rich enough to found a guild, and Bob and Cy, who are not.
class ServerGuilds : public testing::Test {
protected:
    ServerGuilds() {
        for (const char* name : {"Ada", "Bob", "Cy"}) server.AddCharacter(name);
        // Founding costs 300000, so 350000 leaves Ada with 50000. Bob's level 6 meets a
        // requirement of 5, which Cy at level 1 does not.
        server.Grant("Ada", {.Level = 8, .Coins = 350000});
        server.Grant("Bob", {.Level = 6});
    }

    server::Row Guild(std::string_view name) { return server.ReadRow("Guilds", name); }
    std::string GuildOf(std::string_view name) { return server.ReadRow("PlayerObjects", name).Text("guild"); }

    void Found(BareClient& founder, const std::string& name, std::uint8_t level = 5) {
        founder.Send("createGuild", name, AsByteArray("We fish."), level);
        // A failed ASSERT leaves this helper but not the calling test. Take also removes the
        // reply, so later checks do not meet it.
        ASSERT_THAT(founder.Take("guildCreated"), testing::SizeIs(1));
    }

    TestServer server;
};

TEST_F(ServerGuilds, FoundingTakesThePriceAndMakesTheFounderItsLeader) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    Found(ada, "Tidewatchers", 5);
    const server::Row guild = Guild("Tidewatchers");
    EXPECT_EQ(guild.Text("m"), "Ada");
    EXPECT_EQ(guild.Find<server::Row>("perms")->Number("Ada"), 4);
    EXPECT_EQ(guild.Number("lvl"), 5);
    EXPECT_EQ(guild.Text("d"), "We fish.");
    EXPECT_EQ(guild.Number("tLvls"), 8);
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Ada").Number("coin"), 50000);
    EXPECT_EQ(GuildOf("Ada"), "Tidewatchers");
    EXPECT_THAT(bob.Take("guildJoin"), ElementsAre(Message("guildJoin", "Ada", "Tidewatchers")));
}

TEST_F(ServerGuilds, FoundingIsRefusedWithAReasonAndChangesNothing) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    Found(ada, "Tidewatchers");
    // Bob gets enough money and has no guild, so the refusals in the table must be due to the
    // name.
    server.Grant("Bob", {.Coins = 400000});
    // Names are compared without regard to case, and a leading space gets the same answer as a
    // wrong length: " Tide" has 5 characters and is still refused.
    const std::pair<std::string, std::string> cases[] = {
        {"tidewatchers", "A guild of that name already exists."},
        {"The Tide", "Please do not prefix name with \"The \"."},
        {"Tide/Watch", "Invalid characters in guild name."},
        {"Tide.wat?ch", "Invalid characters in guild name."},
        {"", "A guild's name must have 1 to 24 characters."},
        {" Tide", "A guild's name must have 1 to 24 characters."},
        {"A name far longer than allowed", "A guild's name must have 1 to 24 characters."},
    };
    for (const auto& [name, reason] : cases) {
        bob.Send("createGuild", name, AsByteArray(""), std::uint8_t{1});
        EXPECT_THAT(bob.Take("guildCreateFailed"), ElementsAre(Message("guildCreateFailed", reason))) << name;
    }
    // Ada has just 50000 left, yet the answer is about her guild, so membership is tested before
    // money.
    ada.Send("createGuild", "Second", AsByteArray(""), std::uint8_t{1});
    EXPECT_THAT(ada.Take("guildCreateFailed"),
                ElementsAre(Message("guildCreateFailed", "You are in a guild already.")));
    BareClient cy(server, "Cy");
    cy.Send("createGuild", "Pennyless", AsByteArray(""), std::uint8_t{1});
    EXPECT_THAT(cy.Take("guildCreateFailed"),
                ElementsAre(Message("guildCreateFailed", "Not enough money to create a guild.")));
    EXPECT_EQ(server.Run([](server::World& world) { return world.Rows.Keys("Guilds"); }),
              std::vector<std::string>{"Tidewatchers"});
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Bob").Number("coin"), 400000);
}

TEST_F(ServerGuilds, OnlyAChiefOrHigherEditsTheGuild) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    Found(ada, "Tidewatchers");
    server.WriteRow("Guilds", "Tidewatchers", {{"m", "Ada,Bob"}});
    // Bob is made an Officer, rank 1, one below the Chief who may edit.
    server.Run(
        [](server::World& world) { world.Rows.Open("Guilds", "Tidewatchers").Map("perms").SetNumber("Bob", 1); });
    server.WriteRow("PlayerObjects", "Bob", {{"guild", "Tidewatchers"}});

    bob.Send("editGuild", std::uint8_t{1}, AsByteArray("Officers rule."));
    EXPECT_EQ(Guild("Tidewatchers").Text("d"), "We fish.");
    ada.Send("editGuild", std::uint8_t{20}, AsByteArray("We fish at dawn."));
    EXPECT_EQ(Guild("Tidewatchers").Number("lvl"), 20);
    EXPECT_EQ(Guild("Tidewatchers").Text("d"), "We fish at dawn.");
}

TEST_F(ServerGuilds, AskingToJoinPutsThePlayerOnTheWaitingListOnce) {
    BareClient ada(server, "Ada"), bob(server, "Bob"), cy(server, "Cy");
    Found(ada, "Tidewatchers", 5);
    bob.Send("joinGuild", "Tidewatchers");
    // The second request is ignored; otherwise the list would read "Bob,Bob".
    bob.Send("joinGuild", "Tidewatchers");
    cy.Send("joinGuild", "Tidewatchers");
    EXPECT_EQ(Guild("Tidewatchers").Text("pending"), "Bob") << "Cy, at level 1, is below the requirement.";
    EXPECT_EQ(GuildOf("Bob"), "") << "Only a member of the guild lets him in.";
}

TEST_F(ServerGuilds, TheLastLeaderLeavingDisbandsTheGuildAndAnotherLeaves) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    Found(ada, "Tidewatchers");
    server.WriteRow("Guilds", "Tidewatchers", {{"m", "Ada,Bob"}});
    server.WriteRow("PlayerObjects", "Bob", {{"guild", "Tidewatchers"}});

    bob.Send("leaveGuild");
    EXPECT_EQ(Guild("Tidewatchers").Text("m"), "Ada");
    EXPECT_EQ(GuildOf("Bob"), "");
    EXPECT_THAT(ada.Take("leftGuild"), ElementsAre(Message("leftGuild", "Bob")));
    // Whatever Bob received so far is dropped, so the last check sees the messages of the
    // disbanding alone.
    bob.Take();

    server.WriteRow("Guilds", "Tidewatchers", {{"m", "Ada,Bob"}});
    server.WriteRow("PlayerObjects", "Bob", {{"guild", "Tidewatchers"}});
    ada.Send("leaveGuild");
    // With no other leader the row goes, and Bob's guild field must be cleared too, or he would
    // belong to a guild that no longer exists.
    EXPECT_TRUE(Guild("Tidewatchers").IsEmpty());
    EXPECT_EQ(GuildOf("Ada"), "");
    EXPECT_EQ(GuildOf("Bob"), "");
    EXPECT_THAT(bob.Take("leftGuild"), ElementsAre(Message("leftGuild", "Ada"), Message("leftGuild", "Bob")));
}

// What each of the five ranks may do, whatever its client shows: Ada, of that rank, tries everything at once.
TEST_F(ServerGuilds, EachRankMayDoWhatItAllowsAndNothingMore) {
    for (const char* name : {"Lia", "Mo", "Pip", "Quin"}) server.AddCharacter(name);
    BareClient ada(server, "Ada"), mo(server, "Mo"), pip(server, "Pip");
    // The rights build on each other: each rank from 1 to 4 adds one to those of the rank below.
    const struct {
        int Rank;
        bool AnswersWaiting, Edits, Kicks, SetsRanks;
    } ranks[] = {
        {0, false, false, false, false},  // Member
        {1, true, false, false, false},   // Officer
        {2, true, true, false, false},    // Chief
        {3, true, true, true, false},     // Lieutenant
        {4, true, true, true, true},      // Leader
    };
    for (const auto& [rank, answersWaiting, edits, kicks, setsRanks] : ranks) {
        SCOPED_TRACE(rank);
        server.Run([rank](server::World& world) {
            // The row is deleted and built anew for each rank, because the round before may have
            // changed its lists, words and ranks.
            world.Rows.Delete("Guilds", "Oak");
            server::Row& guild = world.Rows.Open("Guilds", "Oak");
            guild.Set("m", std::string("Ada,Lia,Mo"));
            guild.Set("pending", std::string("Pip,Quin"));
            guild.Set("d", std::string("Old words."));
            server::Row& permissions = guild.Map("perms");
            permissions.SetNumber("Ada", rank);
            // Lia has rank 3, so in the round where Ada has 3 too the kick is between equals.
            permissions.SetNumber("Lia", 3);
            permissions.SetNumber("Mo", 0);
        });
        for (const char* name : {"Ada", "Lia", "Mo"}) server.WriteRow("PlayerObjects", name, {{"guild", "Oak"}});
        // Pip may have been let in during the round before; he must be without a guild to be let
        // in again.
        server.WriteRow("PlayerObjects", "Pip", {{"guild", ""}});

        ada.Send("allowJoinGuild", "Pip");
        ada.Send("denyJoinGuild", "Quin");
        ada.Send("editGuild", std::uint8_t{3}, AsByteArray("New words."));
        ada.Send("gPerm", "Mo", std::uint8_t{1});
        ada.Send("guildKick", "Lia");
        // Ada's try to raise herself comes last, so that even if it worked it could not help the
        // requests before it.
        ada.Send("gPerm", "Ada", std::uint8_t{4});
        const server::Row guild = Guild("Oak");
        EXPECT_EQ(guild.Text("pending"), answersWaiting ? "" : "Pip,Quin");
        EXPECT_EQ(GuildOf("Pip"), answersWaiting ? "Oak" : "");
        EXPECT_EQ(guild.Text("d"), edits ? "New words." : "Old words.");
        EXPECT_EQ(guild.Find<server::Row>("perms")->Number("Mo"), setsRanks ? 1 : 0);
        EXPECT_EQ(guild.Find<server::Row>("perms")->Number("Ada"), rank) << "Nobody promotes himself.";
        EXPECT_EQ(GuildOf("Lia"), kicks ? "" : "Oak") << "A lieutenant may kick another lieutenant.";
        // A newcomer is added at the end. Rank 0 leaves "Ada,Lia,Mo", rank 2 gives
        // "Ada,Lia,Mo,Pip" and rank 4 gives "Ada,Mo,Pip".
        EXPECT_EQ(guild.Text("m"), std::string(kicks ? "Ada,Mo" : "Ada,Lia,Mo") + (answersWaiting ? ",Pip" : ""));
        if (answersWaiting) EXPECT_THAT(mo.Take("guildJoin"), ElementsAre(Message("guildJoin", "Pip", "Oak")));
        // Leftover messages are dropped so that the next round starts with empty queues.
        for (BareClient* each : {&ada, &mo, &pip}) each->Take();
    }
}

TEST_F(ServerGuilds, NobodyKicksARankAboveHisOwnOrLetsInOneWhoJoinedElsewhere) {
    for (const char* name : {"Lia", "Pip"}) server.AddCharacter(name);
    BareClient lia(server, "Lia");
    server.Run([](server::World& world) {
        server::Row& guild = world.Rows.Open("Guilds", "Oak");
        guild.Set("m", std::string("Ada,Lia"));
        guild.Set("pending", std::string("Pip"));
        guild.Map("perms").SetNumber("Ada", 4);
        guild.Map("perms").SetNumber("Lia", 3);
    });
    for (const char* name : {"Ada", "Lia"}) server.WriteRow("PlayerObjects", name, {{"guild", "Oak"}});
    server.WriteRow("PlayerObjects", "Pip", {{"guild", "Elm"}});
    lia.Send("guildKick", "Ada");
    // Lia's rank lets her answer, but Pip's row already names Elm, so the request just strikes him
    // from the list.
    lia.Send("allowJoinGuild", "Pip");
    EXPECT_EQ(Guild("Oak").Text("m"), "Ada,Lia");
    EXPECT_EQ(Guild("Oak").Text("pending"), "") << "He leaves the list, but stays where he is.";
    EXPECT_EQ(GuildOf("Pip"), "Elm");
}

TEST(ServerGuildSamples, ANewWorldHasGuildsOfCharactersThatNobodyPlaysWithTheirFlags) {
    // This server is made with true, unlike the fixture's, and holds the sample guilds; hence a
    // plain TEST without the fixture.
    TestServer server(true);
    TestGame game;
    const server::Row lanterns = server.ReadRow("Guilds", "Lantern Keepers");
    EXPECT_EQ(lanterns.Text("m"), "Brannock,Isolde,Merrow,Quill");
    EXPECT_EQ(lanterns.Text("pending"), "Tamsin");
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Isolde").Text("guild"), "Lantern Keepers");
    EXPECT_TRUE(server.ReadRow("private/Accounts", "Brannock").IsEmpty());

    const auto ask = [&](const std::string& guild) {
        // The name must be encoded: in "Salt & Pepper" a bare & would end the g parameter after
        // "Salt".
        return Fetch(game, {fmt::format("http://127.0.0.1:{}/GuildFlag?g={}", server.WebPort(), UrlEncode(guild))});
    };
    const HttpResponse flag = ask("Salt & Pepper");
    ASSERT_EQ(flag.Status, 200);
    // The body must decode as a picture, which status 200 alone would not show.
    const Asset<Texture> picture = Texture::Decode(AsBytes(flag.Body));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2(135, 90));
    EXPECT_EQ(ask("Nobody's Guild").Body, "");
}

}  // namespace
}  // namespace vh::test
