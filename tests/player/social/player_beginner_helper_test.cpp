/*
 * Runs a new character against a test server to check the helper that equips the first weapon. The
 * client signs in, reads its row and joins an area before the row is put into the sheet, so the
 * helper is seen first without a twig and then with one.
 */
#include "player/social/player_beginner_helper.h"

#include "core/stats/all_stats.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

TEST(PlayerBeginnerHelper, AsksOnceForTheTwigAndGoesAfterTheFirstLevel) {
    TestServer server;
    server.AddCharacter("Ada");
    server.WriteRow("PlayerObjects", "Ada", {{"weap", "none"}});
    TestGame game;
    server.Serve(game);
    AllStats::LoadAllStats();
    const Ref<Object> ada =
        game.Make(R"(<Object name="Ada" extends="Local Session"><PlayerStatsEquips/><PlayerBeginnerHelper/></Object>)");
    const auto sheet = ada->Get<PlayerStatsEquips>();
    const auto service = ada->Get<NetworkService>();
    service->Password = TestServer::Password;
    Caught<Ref<Client>> signedIn;
    service->ConnectToBackend(signedIn, {});
    Caught<DatabaseObject> row;
    signedIn.Next(game)->Database.LoadMyPlayerObject(row);
    const DatabaseObject stored = row.Next(game);
    service->ConnectToArea(1, {}, {});
    ASSERT_TRUE(game.WaitUntil([&] { return service->IsConnected() && AllStats::AreAllStatsLoaded(); }));
    EXPECT_FALSE(ada->Get<PlayerBeginnerHelper>()->AutoEquippedWeapon) << "There was no twig to equip yet.";

    sheet->DataLoaded(stored);
    ASSERT_TRUE(game.WaitUntil([&] { return sheet->Weapon() == "twig"; }));
    // Raises the event once more after the twig is equipped; a second request would then show up
    // in the exact list of received messages below.
    sheet->ChangedEventDispatcher.Raise();
    game.RunFrames();
    EXPECT_THAT(server.Received("equip"), ElementsAre(Message("equip", "twig", 0, false)));

    // Reaching level 2 makes the helper remove itself at the next change event, so looking it up
    // finds nothing.
    sheet->Level = 2;
    sheet->ChangedEventDispatcher.Raise();
    game.RunFrames();
    EXPECT_FALSE(ada->Get<PlayerBeginnerHelper>());
}

}  // namespace
}  // namespace vh::test
