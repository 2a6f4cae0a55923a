/*
 * Checks what the guild grounds show: the outpost and hill signs, the frame counter, the hall of
 * fame and the guild flag. Most sign tests hand a message or rows to a static TextFor and compare
 * the whole string, so a change of markup or line breaks fails them. The outpost sign and the flag
 * are also built from markup and fed through the primary service's dispatcher, where the result of
 * Dispatch tells whether a listener took the message. The flag tests need rows on the local server
 * and must wait for the picture to load before they look at a pixel.
 */
#include "backend/database/database_object.h"
#include "backend/message.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "session/network_service.h"
#include "support/expected_error.h"
#include "support/test_server.h"
#include "world/effects/url_to_material.h"
#include "world/guild_grounds/frame_rate_counter.h"
#include "world/guild_grounds/guild_flag.h"
#include "world/guild_grounds/guild_outpost.h"
#include "world/guild_grounds/hall_of_fame_record.h"
#include "world/guild_grounds/king_of_the_hill.h"

namespace vh::test {
namespace {

// The two times are float parameters so that a plain 0 or 75 in a case still goes out as a float.
// The type counts, since a sign refuses a message with an unsigned zero in that place.
Message Info(const char* holder, const char* second, float secondTime, const char* third, float thirdTime) {
    return Message("postInfo", "East Camp", holder, second, secondTime, third, thirdTime);
}

TEST(OutpostSign, NamesTheHolderAndOnlyThenTheGuildsOnTheirWay) {
    // 75 seconds read as 01:15, and 9.9 as 00:09 because the fraction is cut and not rounded. With
    // no holder the size tags stay, empty. The fourth case has a third guild but no second, and
    // then neither line appears.
    const std::pair<Message, std::string> cases[] = {
        {Info("Oak", "", 0, "", 0), "<i>East Camp</i>\n<size=120%>Oak</size>"},
        {Info("Oak", "Elm", 75, "", 0), "<i>East Camp</i>\n<size=120%>Oak</size>\nElm: 01:15"},
        {Info("", "Elm", 75, "Ash", 9.9f), "<i>East Camp</i>\n<size=120%></size>\nElm: 01:15\nAsh: 00:09"},
        {Info("Oak", "", 0, "Ash", 9), "<i>East Camp</i>\n<size=120%>Oak</size>"},
        // A guild's name is shown as its founder wrote it.
        {Info("<b>Oak</b>", "", 0, "", 0), "<i>East Camp</i>\n<size=120%><lt>b>Oak<lt>/b></size>"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(OutpostSign::TextFor("East Camp", message), text) << message.GetString(1);
    }
}

TEST(OutpostSign, IgnoresAnotherOutpostAndWhatIsNotWhole) {
    TestGame game;
    const Ref<Object> outpost = game.Make(R"(<Object name="East Camp">
        <Object name="sign"><OutpostSign Display_txt="@text"/><Object name="text"><WorldText/></Object></Object>
        </Object>)");
    game.RunFrames(1);
    const auto offer = [](const Message& message) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(message);
    };
    EXPECT_FALSE(offer(Message("postInfo", "West Camp", "Oak", "", 0.f, "", 0.f)));
    // The value is the same zero, but as an unsigned number it does not fit the message's layout,
    // so nothing is taken. The next message ends right after the holder and is refused as well.
    EXPECT_FALSE(offer(Message("postInfo", "East Camp", "Oak", "", 0u, "", 0.f)));
    EXPECT_FALSE(offer(Message("postInfo", "East Camp", "Oak")));
    // The text is still empty here, which shows that none of the three refused messages changed
    // the sign before it was turned down.
    EXPECT_EQ(outpost->Child("sign/text")->Get<WorldText>()->Text(), "");
    EXPECT_TRUE(offer(Info("Oak", "", 0, "", 0)));
    EXPECT_EQ(outpost->Child("sign/text")->Get<WorldText>()->Text(), "<i>East Camp</i>\n<size=120%>Oak</size>");
}

TEST(HillSigns, ShowTheMatchAndThePlayersOnTheHill) {
    // Leader, leader's time and jackpot are the least a tick may carry. 65.5 seconds become 01:05,
    // and with no players after the jackpot the list is down to its heading.
    const Message bare("KOTHtick", "Ada", 65.5f, 12345u);
    EXPECT_EQ(KingOfTheHillOnHillSign::TextFor(bare), "<size=120%>Players on Hill</size>");
    EXPECT_EQ(
        KingOfTheHillRemainingSign::TextFor(bare),
        "<size=130%>King of the Hill</size>\n<size=80%>leader: Ada\nleader time: 01:05</size>\n\njackpot: 12,345");
    // After the jackpot come pairs of name and time. Cy stands at the end with no time behind the
    // name.
    const Message full("KOTHtick", "Ada", 65.5f, 12345u, "Ada", 65.5f, "Bob", 3.f, "Cy");
    EXPECT_EQ(KingOfTheHillOnHillSign::TextFor(full), "<size=120%>Players on Hill</size>\nAda: 01:05\nBob: 00:03")
        << "A name without its time is left out.";
    // The first message lacks the jackpot, and the second has a signed -4 where an unsigned number
    // belongs.
    EXPECT_FALSE(IsHillTick(Message("KOTHtick", "Ada", 1.f)));
    EXPECT_FALSE(IsHillTick(Message("KOTHtick", "Ada", 1.f, -4)));
}

TEST(HillSigns, PastWinningsShowTheNineNewest) {
    std::vector<DatabaseObject> rows;
    // The rows go in oldest first, so the sign has to turn them round by the time in "won" and
    // cannot rely on the order it gets.
    for (int day = 1; day <= 12; ++day) {
        DatabaseObject row;
        row.Set("player", "p" + std::to_string(day));
        row.Set("coin", 1000 * day);
        row.Set("won", fmt::format("2026-03-{:02}T12:00:00Z", day));
        rows.push_back(row);
    }
    // This is day 12, which would otherwise head the list. A row whose time cannot be read is left
    // out and takes none of the nine places, so days 11 down to 3 remain.
    rows[11].Set("won", "not a time");
    std::string expected = "<size=120%>Past Winnings</size>";
    for (int day = 11; day >= 3; --day) expected += fmt::format("\np{}: {},000", day, day);
    EXPECT_EQ(KingOfTheHillPreviousLeadersSign::TextFor(rows), expected);
}

TEST(FrameRateCounter, AveragesTheLastHundredFrames) {
    TestGame game;
    const Ref<FrameRateCounter> counter = game.Make("<Object><FrameRateCounter/></Object>")->Get<FrameRateCounter>();
    // With no frame counted yet the average is 0, so the empty list must not be divided by its
    // size.
    EXPECT_EQ(counter->AverageFrameRate(), 0);
    // A frame of a quarter second is a rate of 4, and a hundred of them fill the list.
    for (int frame = 0; frame < 100; ++frame) counter->Count(0.25f);
    EXPECT_EQ(counter->AverageFrameRate(), 4);
    // Fifty more push out the fifty oldest, so the list stays at 100 with half of each rate. The
    // sum is 200 + 3050 = 3250, and whole-number division makes the average 32.
    for (int frame = 0; frame < 50; ++frame) counter->Count(1.0f / 61);
    EXPECT_EQ(counter->LastFrameRates.size(), 100u);
    EXPECT_EQ(counter->SingleFrameRate, 61);
    EXPECT_EQ(counter->AverageFrameRate(), (50 * 4 + 50 * 61) / 100);
    // A frame of no length has no finite rate, so the counter settles on 65535 here.
    counter->Count(0);
    EXPECT_EQ(counter->SingleFrameRate, 65535) << "Too short to measure.";
}

TEST(HallOfFameRecord, TakesItsPlacesFromTheRankingAndOnlyThoseItShows) {
    TestGame game;
    // This record has texts for second and third place, while the one below has neither and so
    // fills just its first place.
    const Ref<HallOfFameRecord> three = game.Make(R"(<Object><HallOfFameRecord Record="Kills"
        Username2nd_txt="@second" Username3rd_txt="@third"/>
        <Object name="second"><WorldText/></Object><Object name="third"><WorldText/></Object></Object>)")
                                            ->Get<HallOfFameRecord>();
    const Ref<HallOfFameRecord> one =
        game.Make(R"(<Object><HallOfFameRecord Record="KOTH"/></Object>)")->Get<HallOfFameRecord>();
    using Places = std::vector<std::string>;
    // For "Kills" the places begin at the fourth field, after a, b and c. Oak and the line end
    // come after the third place and are ignored.
    EXPECT_EQ(three->Places("a,b,c,Dee,Eve,Fay,Oak\n"), (Places{"Dee", "Eve", "Fay"}));
    EXPECT_EQ(three->Places("a,b,c,Dee,,Fay"), (Places{"Dee", "", "Fay"}));
    EXPECT_EQ(three->Places("a,b,c,Dee"), (Places{"Dee", "", ""})) << "A short ranking leaves places empty.";
    // Twenty-eight commas make twenty-eight empty fields, so Gus is at index 28, where the "KOTH"
    // places begin. Hal and Ivy are dropped because this record has no texts for them.
    EXPECT_EQ(one->Places(std::string(28, ',') + "Gus,Hal,Ivy"), (Places{"Gus", "", ""}));
    EXPECT_EQ(one->Places("a,b"), (Places{"", "", ""}));

    DatabaseObject guild, permissions;
    // Ada's 3 is below a leader's level. Bob and Cy both have 4, and the first of them in the
    // map's order is the answer.
    for (const auto& [name, level] : {std::pair{"Ada", 3.0}, {"Bob", 4.0}, {"Cy", 4.0}}) permissions.Set(name, level);
    guild.Set("perms", permissions);
    EXPECT_EQ(HallOfFameRecord::FirstLeader(guild), "Bob");
    EXPECT_EQ(HallOfFameRecord::FirstLeader(DatabaseObject()), std::nullopt);
}

/// A flag at an outpost, with the guilds' pictures on the local server.
struct OutpostFlag : testing::Test {
    // Each picture is one colour throughout, so a single pixel tells whose flag it is. "Plain"
    // gets a row in "Guilds" but none in "private/GuildFlags", which makes it a guild without a
    // drawn flag.
    OutpostFlag() {
        Server.Serve(Game);
        for (const auto& [guild, colour] : {std::pair{"Reds", Colors::Red}, {"Blues", Colors::Blue}}) {
            const std::vector<std::uint8_t> png = Image(30, 20, Pixel::From(colour)).EncodePng();
            Server.WriteRow("Guilds", guild, {{"m", "Zed"}});
            Server.WriteRow("private/GuildFlags", guild, {{"png", Bytes(png.begin(), png.end())}});
        }
        Server.WriteRow("Guilds", "Plain", {{"m", "Zed"}});
        Outpost = Game.Make(R"(<Object name="East Camp"><GuildOutpost/>
            <Object name="pole"><Object name="flag"><Object name="picture">
              <SpriteRenderer Sprite="crate"/><URLToMaterial/><GuildFlag Display="Outpost"/>
            </Object></Object></Object></Object>)");
        Game.RunFrames(1);
        Flag = Outpost->Child("pole/flag");
        Loader = Flag->Child("picture")->Get<URLToMaterial>();
    }
    static bool Offer(const char* holder) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Info(holder, "", 0, "", 0));
    }
    // Gives no pixel in two cases: the flag is down, or it still has the "crate" drawing from the
    // markup. A test that has to tell them apart must look at IsActive as well.
    std::optional<Pixel> Shown() const {
        const auto drawing = Flag->Child("picture")->Get<SpriteRenderer>();
        if (!Flag->IsActive() || drawing->Sprite->Name() == "crate") return std::nullopt;
        const Image& picture = drawing->Sprite->Sheet().Picture();
        return picture.At(picture.Width() / 2, picture.Height() / 2);
    }
    // ASSERT_TRUE needs a function that returns void, and a failure leaves just this helper, not
    // the test that called it. The two frames afterwards give the loaded picture time to reach the
    // renderer.
    void Settle() {
        ASSERT_TRUE(Game.WaitUntil([&] { return Loader->RequestDone; }));
        Game.RunFrames(2);
    }

    // Members are destroyed in reverse order, so the references go first, then the game, and the
    // server outlives both.
    TestServer Server;
    TestGame Game;
    Ref<Object> Outpost, Flag;
    Ref<URLToMaterial> Loader;
};

TEST_F(OutpostFlag, FliesTheHoldersFlagAndIsDownWhileNobodyHoldsIt) {
    EXPECT_FALSE(Flag->IsActive()) << "Down until the room says who holds it.";
    EXPECT_TRUE(Offer("Reds"));
    Settle();
    EXPECT_EQ(Shown(), Pixel::From(Colors::Red));
    EXPECT_TRUE(Offer("Reds"));
    // Looked at straight after the message, with no waiting, because a new request would have had
    // time to finish during Settle.
    EXPECT_TRUE(Loader->RequestDone) << "The same holder asks for nothing.";

    EXPECT_TRUE(Offer(""));
    // No frame runs in between, so the flag has to come down while the message is being handled.
    EXPECT_FALSE(Flag->IsActive());
    EXPECT_TRUE(Offer("Blues"));
    Settle();
    EXPECT_EQ(Shown(), Pixel::From(Colors::Blue));
    // A guild that drew no flag has none: the pole shows the plain cloth, not the last holders' picture.
    EXPECT_TRUE(Offer("Plain"));
    Settle();
    EXPECT_TRUE(Flag->IsActive());
    // The flag is known to be up here, so no pixel means the "crate" drawing is back in place of
    // the blue picture.
    EXPECT_EQ(Shown(), std::nullopt);
}

TEST(GuildFlag, APlayersFlagNeedsAPlayer) {
    TestGame game;
    // The error has to be announced before the frame that raises it. The picture's parent is a
    // plain object, not a player, which is what the flag complains about.
    const ExpectedError error("PlayerObject type can only be used for this flag when the flag is a child of a player.");
    game.Make(R"(<Object><Object name="picture"><SpriteRenderer Sprite="crate"/><URLToMaterial/>
        <GuildFlag Display="PlayerObject"/></Object></Object>)");
    game.RunFrames(1);
}

}  // namespace
}  // namespace vh::test
