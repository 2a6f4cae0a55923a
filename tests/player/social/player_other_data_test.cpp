/*
 * Checks a player's social data: friends, event flags, guild, experience sharing and unlocked
 * enemies. Tests write the stored rows first and then call SignIn, because the data is loaded
 * while signing in and joining. Later changes come either from calls on the component, which the
 * server stores, or from messages dispatched to the network service by hand. Flags and sharing
 * changes are collected by handlers in the fixture.
 */
#include "player/social/player_other_data.h"

#include "engine/platform/preferences.h"
#include "player/social/player_vorupedia.h"
#include "session/network_service.h"
#include "support/bare_client.h"
#include "support/scripted_server.h"

namespace vh::test {
namespace {

using Flag = EventFlags::Flags;
using testing::ElementsAre;
using testing::IsEmpty;

struct SocialData : testing::Test {
    // Friends must exist as characters on the server; "Nobody" is left out so that tests can use
    // it as an unknown name.
    SocialData() {
        Server.AddCharacter("Ada");
        Server.AddCharacter("Bob");
        Server.AddCharacter("Cy");
        Server.Serve(Game);
    }

    /// Ada signs in and joins area 1 with her social data loaded.
    void SignIn() {
        Ada = Game.Make(R"(<Object name="Ada" extends="Local Session"><PlayerOtherData/><PlayerVorupedia/></Object>)");
        Data = Ada->Get<PlayerOtherData>();
        // Both handlers are added before the sign-in, so what the stored row itself raises is
        // recorded too.
        Data->EventCompletedDispatcher.Add(TheRun(), [this](Flag flag) { Completed.push_back(flag); });
        Data->GuildXPSharingChangedDispatcher.Add(TheRun(), [this] { ++SharingChanges; });
        const auto service = Ada->Get<NetworkService>();
        service->Password = TestServer::Password;
        Caught<Ref<Client>> signedIn;
        service->ConnectToBackend(signedIn, {});
        signedIn.Next(Game);
        service->ConnectToArea(1, {}, {});
        ASSERT_TRUE(Game.WaitUntil([&] { return Data->OtherDataLoaded && NetworkService::IsPrimaryConnected(); }));
    }
    // Reads the server's row rather than the client's copy, so it shows what was really stored.
    std::string Stored(const char* attribute) { return Server.ReadRow("PlayerOtherData", "Ada").Text(attribute); }

    TestServer Server;
    TestGame Game;
    Ref<Object> Ada;
    Ref<PlayerOtherData> Data;
    std::vector<Flag> Completed;
    int SharingChanges = 0;
};

TEST_F(SocialData, LoadsWhatIsStoredAndSkipsWhatIsNotAName) {
    Preferences::Set("PMs", 2);
    // Empty entries are skipped in both lists. Of the flags only 7, 2 and 7 remain: "x" is no
    // number, and -1 and 9999 name no flag. The order and the repeated 7 are kept.
    Server.WriteRow("PlayerOtherData", "Ada", {{"friends", "Bob,,Cy,"}, {"ev", "7,,x,2,-1,9999,7"}, {"gXP", 2.0}});
    Server.WriteRow("Vorupedias", "Ada", {{"enemies", "crab,,frog"}});
    SignIn();
    EXPECT_THAT(Data->FriendNames(), ElementsAre("Bob", "Cy"));
    EXPECT_THAT(Data->EFlags, ElementsAre(Flag::Flashback1, Flag::UncleParthoFound, Flag::Flashback1));
    EXPECT_EQ(Completed, Data->EFlags);
    EXPECT_EQ(Data->GuildXPShareSetting(), 2);
    EXPECT_EQ(SharingChanges, 1);
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("PMs", "Ada").empty(); }));
    EXPECT_THAT(Server.Received("PMs", "Ada"), ElementsAre(Message("PMs", 2)));
    EXPECT_TRUE(Game.WaitUntil([&] { return Ada->Get<PlayerVorupedia>()->UnlockedEnemies().size() == 2; }));
    Ada->Get<NetworkService>()->Dispatch(Message("voruEnemy", "crab"));
    // A message adds its enemy at the end even when the stored list has it already, so "crab"
    // appears twice.
    EXPECT_THAT(Ada->Get<PlayerVorupedia>()->UnlockedEnemies(), ElementsAre("crab", "frog", "crab"));
}

TEST_F(SocialData, WithNoRowEverythingStartsEmpty) {
    SignIn();
    EXPECT_THAT(Data->FriendNames(), IsEmpty());
    EXPECT_THAT(Data->EFlags, IsEmpty());
    EXPECT_EQ(SharingChanges, 0);
    // No preference was set here, so nothing is sent to the server.
    EXPECT_THAT(Server.Received("PMs"), IsEmpty());
}

TEST_F(SocialData, FriendsAreKeptByTheServerAndSeenComingAndGoing) {
    Server.WriteRow("PlayerOtherData", "Ada", {{"friends", "Bob"}});
    SignIn();
    // Bob counts as online for as long as this client lives; resetting the optional below takes
    // him offline.
    std::optional<BareClient> bob(std::in_place, Server, "Bob");
    ASSERT_TRUE(Game.WaitUntil([&] { return Data->IsFriendOnline("Bob"); }));

    Data->AddFriend("Cy");
    Data->AddFriend("Nobody");
    // Asking for an unknown name without a callback has to pass without harm to the calls after
    // it.
    Data->LoadSingleFriendData("Nobody");
    Caught<DatabaseObject> bobsRow;
    Data->LoadSingleFriendData("Bob", [&](const DatabaseObject& row) { bobsRow.All.push_back(row); });
    EXPECT_EQ(bobsRow.Next(Game).Key, "Bob");
    ASSERT_TRUE(Game.WaitUntil([&] { return Server.Received("reFriend").size() == 1; }));
    // The unknown name never gets into the list, neither here nor in the stored row.
    EXPECT_THAT(Data->FriendNames(), ElementsAre("Bob", "Cy"));
    EXPECT_TRUE(Data->Friends().Contains("Bob"));
    EXPECT_EQ(Stored("friends"), "Bob,Cy");

    bob.reset();
    EXPECT_TRUE(Game.WaitUntil([&] { return !Data->IsFriendOnline("Bob"); }));
    EXPECT_THAT(Data->FriendsOnline, IsEmpty());
}

TEST_F(SocialData, FlagsAreSentOnceAndGuildNewsReachesOnlyItsPlayer) {
    Server.WriteRow("PlayerOtherData", "Ada", {{"ev", "7"}});
    SignIn();
    // Flag 7 came with the row, so setting it again raises no event and sends nothing; only 9 goes
    // to the server.
    Data->SetEFlag(Flag::Flashback1);
    Data->SetEFlag(Flag::MetFatMan);
    EXPECT_THAT(Completed, ElementsAre(Flag::Flashback1, Flag::MetFatMan));
    ASSERT_TRUE(Game.WaitUntil([&] { return Stored("ev") == "7,9"; }));
    EXPECT_THAT(Server.Received("evTrig"), ElementsAre(Message("evTrig", 9u)));

    const auto service = Ada->Get<NetworkService>();
    const Ref<Object> bob = Game.Make(R"(<Object name="Bob"><PlayerOtherData/></Object>)");
    Game.RunFrames();
    for (const Message& news : {Message("gXP", std::uint8_t{1}, "Bob"), Message("gXP", std::uint8_t{1}, "Ada"),
                                Message("gXP", std::uint8_t{1}, "Ada"), Message("guildJoin", "Bob", "Owls"),
                                Message("guildJoin", "Ada", "Owls"), Message("leftGuild", "Ada")}) {
        service->Dispatch(news);
    }
    // Three sharing messages make one change for Ada: the first is for Bob, and the last repeats
    // the value she already has.
    EXPECT_EQ(SharingChanges, 1);
    EXPECT_EQ(bob->Get<PlayerOtherData>()->GuildXPShareSetting(), 1);
    EXPECT_EQ(Data->Guild(), "");
    EXPECT_TRUE(bob->Get<PlayerOtherData>()->IsInSameGuild("Owls"));
    // Having no guild is not a guild of its own: players without one don't match each other by the
    // empty name.
    EXPECT_FALSE(Data->IsInSameGuild(""));
    EXPECT_THAT(PlayerOtherData::GuildMembers("Owls"), ElementsAre(bob));
    EXPECT_THAT(PlayerOtherData::GuildMembers(""), IsEmpty());

    // This record ends after the name, so it has no guild to offer and the guild stays empty.
    Data->PlayerDataLoaded(Message("pJoin", "Ada"));
    EXPECT_EQ(Data->Guild(), "");
    std::uint8_t most = 0;
    // The row is written long after the sign-in and still counts, so the limit is worked out from
    // the wallet when it is asked for.
    Server.WriteRow("WalletUsers", "Ada", {{"items", "more friends,more friends"}});
    Data->GetMaxFriends([&](std::uint8_t count) { most = count; });
    EXPECT_TRUE(Game.WaitUntil([&] { return most == 38; }));
}

}  // namespace
}  // namespace vh::test
