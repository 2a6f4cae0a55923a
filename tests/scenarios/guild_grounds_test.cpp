/*
 * Checks the guild grounds against a local server filled with rows beforehand: a contest for the
 * hill, a slow client put off it, an outpost taken, and the hall of fame. The fixture stores the
 * guild, its flag and its members before a game enters, so that clients find them on arrival. The
 * tests then wait for board texts and flag colours on the client, and for messages and rows on the
 * server. Flags are told apart by the pixel in their middle, which is enough because the guild's
 * flag is a single red.
 */
#include "backend/message.h"
#include "core/main.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "localserver/families/king_of_the_hill.h"
#include "localserver/world/world.h"
#include "player/stats/player_stats_equips.h"
#include "support/paths.h"
#include "support/test_server.h"
#include "world/guild_grounds/guild_outpost.h"
#include "world/guild_grounds/hall_of_fame_record.h"
#include "world/guild_grounds/king_of_the_hill.h"

namespace vh::test {
namespace {

/// The picture that the banner on a player's back shows, or none while it is down or plain.
std::optional<Pixel> BackBanner(const std::string& player) {
    // Looks in the current game, so the answer is how that client sees the player. A player who is
    // not there gives none, which lets a wait begin before the player has entered.
    const Ref<PlayerStatsEquips> carrier = PlayerStatsEquips::FindPlayer(player);
    const Ref<Object> flag = carrier ? carrier->TheObject()->FindDeepChild("guild banner") : nullptr;
    if (!flag || !flag->IsActive()) return std::nullopt;
    const Ref<SpriteRenderer> cloth = flag->Child("picture")->Get<SpriteRenderer>();
    if (!cloth->Sprite || cloth->Sprite->Name() == "banner cloth") return std::nullopt;
    const Image& shown = cloth->Sprite->Sheet().Picture();
    // In a single-coloured flag one point speaks for the whole; in a picture of 60 by 40 it is 30,
    // 20.
    return shown.At(shown.Width() / 2, shown.Height() / 2);
}

/// Ada and Bob of the guild "Oak", whose flag is a plain red sheet, each in a game of his own against the real local
/// server; Ada is the higher, and leads the guild.
struct GuildGrounds : testing::Test {
    GuildGrounds() {
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        Server.Grant("Ada", {.Level = 9});
        Server.Grant("Bob", {.Level = 4});
        Server.Run([](server::World& world) {
            server::Row& guild = world.Rows.Open("Guilds", "Oak");
            guild.Set("m", std::string("Ada,Bob"));
            // The sum of the levels granted above, 9 + 4, so the guild's total agrees with its
            // members.
            guild.SetNumber("tLvls", 13);
            guild.Map("perms").SetNumber("Ada", 4);
            guild.Map("perms").SetNumber("Bob", 0);
        });
        const std::vector<std::uint8_t> flag = Image(60, 40, Pixel::From(Colors::Red)).EncodePng();
        Server.WriteRow("private/GuildFlags", "Oak", {{"png", Bytes(flag.begin(), flag.end())}});
        // Membership is stored on both sides, in the guild's row above and in each player's own
        // row here, and the two have to agree.
        for (const char* name : {"Ada", "Bob"}) Server.WriteRow("PlayerObjects", name, {{"guild", "Oak"}});
    }

    /// The text on a board, or under a statue: "object" or "object/child".
    static std::string TextOf(const std::string& path) {
        // With no slash, find gives npos and substr takes the whole path as the object's name.
        // "highest heroes/first" is split into the object "highest heroes" and its child "first".
        const std::size_t slash = path.find('/');
        Ref<Object> found = Object::Find(path.substr(0, slash));
        if (found && slash != std::string::npos) found = found->Child(path.substr(slash + 1));
        const Ref<WorldText> text = found ? found->FindInChildren<WorldText>() : nullptr;
        // A missing object, child or text gives an empty string, so a wait may ask for a board
        // before the scene has built it.
        return text ? text->Text() : std::string();
    }
    static void Shoot(TestGame& game, const std::string& name) {
        game.MakeCurrent();
        game.RunFrames(2);
        game.Screenshot(BuildFolder() / ("guild_grounds_" + name + ".png"));
    }
    /// The colour in the middle of the outpost's flag, or none while it shows its plain cloth.
    static std::optional<Pixel> OutpostFlag() {
        const Ref<Object> picture = Object::Find("Trial Ring Outpost");
        const Ref<SpriteRenderer> cloth =
            picture ? picture->Child("flag pole/flag/picture")->Get<SpriteRenderer>() : nullptr;
        // A missing outpost, a hidden cloth, no sprite and the plain cloth all count as none, so
        // there is a value just when a guild's picture is showing.
        if (!cloth || !cloth->IsEnabledAndActive() || !cloth->Sprite || cloth->Sprite->Name() == "banner cloth") {
            return std::nullopt;
        }
        const Image& shown = cloth->Sprite->Sheet().Picture();
        return shown.At(shown.Width() / 2, shown.Height() / 2);
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(GuildGrounds, TwoPlayersContestTheHillAndTheLongerWins) {
    // Shortens the match, and does so before a player enters, so that the rule is in place when
    // the contest starts.
    Server.Run([](server::World& world) { server::RulesOfTheHill(world).WinSeconds = 6; });
    Server.WriteRow("KOTH", "an old match", {{"player", "Cy"}, {"coin", 1250.0}, {"won", "2026-11-02T10:00:00Z"}});
    AdaGame.MakeCurrent();
    Server.EnterArea(AdaGame, "Ada", 4, {30, 2, 13});
    ASSERT_TRUE(AdaGame.WaitUntil([] { return Main::RequiredAssetsLoaded() && Object::Find("the hill"); }));
    // Read at once, before the server's first news replaces the placeholder; running frames ahead
    // of this check could make it fail.
    EXPECT_EQ(TextOf("hill players board"), "Loading...");
    // This second on the hill before Bob's game even starts is part of the lead that decides the
    // match for Ada.
    AdaGame.RunSeconds(1);
    BobGame.MakeCurrent();
    Server.EnterArea(BobGame, "Bob", 4, {32.5f, 2, 12.5f});
    ASSERT_TRUE(BobGame.WaitUntil([] { return Main::RequiredAssetsLoaded() && Object::Find("the hill"); }));

    for (TestGame* game : {&BobGame, &AdaGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([] { return Contains(TextOf("hill players board"), "Bob: "); }, 10));
        EXPECT_TRUE(Contains(TextOf("hill players board"), "Players on Hill")) << TextOf("hill players board");
        EXPECT_TRUE(Contains(TextOf("hill match board"), "leader: Ada")) << TextOf("hill match board");
    }
    // One message from each player: standing on the hill must not send it again and again.
    EXPECT_EQ(Server.Received("onHill").size(), 2u);
    EXPECT_EQ(BackBanner("Ada"), std::nullopt) << "Only the wallet item lets a player carry his guild's banner.";
    Shoot(BobGame, "hill");

    // Shoot has made Bob's game current, so this is his board. The coin stored above as 1250.0
    // appears as 1,250.
    EXPECT_EQ(TextOf("hill winners board"), "<size=120%>Past Winnings</size>\nCy: 1,250");

    // Ada came first, so she has stood there longer when the match ends.
    for (TestGame* game : {&AdaGame, &BobGame}) {
        game->MakeCurrent();
        ASSERT_TRUE(game->WaitUntil([game] { return game->SeesText("Ada won the King of the Hill match!"); }, 15));
    }
    Shoot(AdaGame, "hill_won");
    const std::vector<std::string> matches = Server.Run([](server::World& world) { return world.Rows.Keys("KOTH"); });
    ASSERT_EQ(matches.size(), 2u);
    // Does not rely on the order of the keys: with exactly two rows, the one that is not the old
    // match is the new one.
    const std::string newest = matches.front() == "an old match" ? matches.back() : matches.front();
    const server::Row win = Server.ReadRow("KOTH", newest);
    EXPECT_EQ(win.Text("player"), "Ada");
    EXPECT_GE(win.Number("coin"), 500);
    EXPECT_FALSE(win.Text("won").empty());
}

TEST_F(GuildGrounds, ADeviceTooSlowToHoldTheHillIsPutOffIt) {
    Server.EnterArea(AdaGame, "Ada", 4, {31, 2, 13});
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("onHill").empty(); }));
    // Six frames a second are still enough.
    Time::SetRealFrameDuration(0.16f);
    // Long enough for the client to leave the hill if this frame rate were too low, so that the
    // empty list below means something.
    AdaGame.RunSeconds(2.5);
    EXPECT_TRUE(Server.Received("offHill").empty());
    // Four frames a second, against a little over six before, so the limit lies between the two.
    Time::SetRealFrameDuration(0.25f);
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("offHill").empty(); }));
    // The frame duration belongs to the whole process and not to this game, so it is put back
    // before anything else runs.
    Time::SetRealFrameDuration(Time::FrameLength);
    const Vec3 at = PlayerStatsEquips::Player1()->Position();
    // She entered at z 13, so a z below 10 shows that she was really moved and not just struck
    // from the hill's list.
    EXPECT_LT(at.z, 10.f) << "In front of the hill.";
    EXPECT_FALSE(Object::Find("the hill")->Get<KingOfTheHillRing>()->Player1OnHill);
}

TEST_F(GuildGrounds, AdaTakesTheOutpostAndItFliesHerGuildsFlag) {
    // Stored before she enters. The hill test leaves this row out and sees no banner, so the two
    // tests cover both cases.
    Server.WriteRow("WalletUsers", "Ada", {{"items", "guild flag"}});
    Server.EnterArea(AdaGame, "Ada", 4, {40.6f, 2, 6});
    ASSERT_TRUE(AdaGame.WaitUntil([] { return BackBanner("Ada") == Pixel::From(Colors::Red); }))
        << "She bought the right to carry her guild's banner.";
    ASSERT_TRUE(AdaGame.WaitUntil([] { return Main::RequiredAssetsLoaded() && Object::Find("Trial Ring Outpost"); }));
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("inOPost").empty(); }));
    EXPECT_EQ(Server.Received("inOPost").front(), Message("inOPost", "Trial Ring Outpost"));
    ASSERT_TRUE(AdaGame.WaitUntil([] { return Contains(TextOf("Trial Ring Outpost"), "Trial Ring Outpost"); }));
    EXPECT_EQ(OutpostFlag(), std::nullopt) << "Nobody holds it yet.";

    // Time is run on the server in two stretches: after the first the board must show Oak with a
    // running time, after the second the outpost must be Oak's and fly its flag.
    Server.RunSeconds(10);
    ASSERT_TRUE(AdaGame.WaitUntil([] { return Contains(TextOf("Trial Ring Outpost"), "Oak: 00:"); }));
    Server.RunSeconds(25);
    ASSERT_TRUE(AdaGame.WaitUntil([] { return OutpostFlag() == Pixel::From(Colors::Red); }));
    // An exact match, so the running time must have gone from the board once the guild holds the
    // outpost.
    EXPECT_EQ(TextOf("Trial Ring Outpost"), "<i>Trial Ring Outpost</i>\n<size=120%>Oak</size>");
    Shoot(AdaGame, "outpost");

    // From x 40.6 to 30 takes her out of the outpost, which the client has to report by itself.
    PlayerStatsEquips::Player1()->SetPosition({30, 2, 8});
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("outOPost").empty(); }));
}

TEST_F(GuildGrounds, TheHallOfFameShowsTheHighestHeroesAndTheBestGuild) {
    // Bob's game never enters here, so his name under the second statue has to come from what the
    // server has stored.
    Server.EnterVillage(AdaGame, "Ada", {-23.5f, 2, 15.5f});
    ASSERT_TRUE(AdaGame.WaitUntil([] { return Main::RequiredAssetsLoaded() && Object::Find("highest heroes"); }));
    // The places are read side by side, and come in any order.
    ASSERT_TRUE(AdaGame.WaitUntil(
        [] { return TextOf("highest heroes/first") == "Ada" && TextOf("highest heroes/second") == "Bob"; }));
    // Asked after the first two names have come, so an empty text is not just a board still
    // loading.
    EXPECT_EQ(TextOf("highest heroes/third"), "") << "There is no third hero.";
    EXPECT_TRUE(AdaGame.WaitUntil([] { return TextOf("best guild") == "Ada"; })) << "The leader of the best guild.";
    const Ref<Object> flag = Object::Find("guild ranking 1");
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        const Ref<SpriteRenderer> cloth = flag->Child("flag/picture")->Get<SpriteRenderer>();
        return cloth->Sprite && cloth->Sprite->Name() != "banner cloth";
    }));
    EXPECT_FALSE(Object::Find("guild ranking 2")->Child("flag")->IsActive()) << "There is no second guild.";
    AdaGame.RunSeconds(1);
    Shoot(AdaGame, "hall_of_fame");
}

}  // namespace
}  // namespace vh::test
