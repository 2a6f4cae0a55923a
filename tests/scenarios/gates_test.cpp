/*
 * Takes one player through four gates in a single session, from the village to the shrine and
 * back, then to the field and back. The legs form a chain: each must start in the area where the
 * one before it ended, so they cannot be reordered freely. After each passage the room, the scene
 * and the player's place are checked against the table.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/areas/portal.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

TEST(GatesScenario, TheVillageGatesLeadToTheShrineAndTheFieldAndBack) {
    TestServer server;
    TestGame game;
    setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
    server.AddCharacter("Ada");
    server.Serve(game);
    game.LoadScene("Assets/Scenes/area1");
    const auto player =
        game.Make(R"(<Object name="Ada" extends="Local Player" position="4.7 2 13.4"><DirectStart/></Object>)");
    player->KeepAcrossScenes();
    ASSERT_TRUE(game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
    unsetenv("VORUNHALE_PASSWORD");

    struct Leg {
        const char *Gate, *Area, *GateBack;
    };
    const Leg route[] = {{"gate to the shrine", "5", "gate to the village"},
                         {"gate to the village", "1", "gate to the shrine"},
                         {"gate to the field", "2", "gate to the village"},
                         {"gate to the village", "1", "gate to the field"}};
    for (const auto& [gate, area, gateBack] : route) {
        SCOPED_TRACE(gate);
        // The name is looked up anew on each leg, since "gate to the village" stands for one gate
        // in area 5 and another in area 2.
        player->SetPosition(Object::Find(gate)->Position() + Vec3(0, 1, 0));
        // The copy into a std::string makes == compare the text and + join it: "5" gives the scene
        // "Assets/Scenes/area5".
        ASSERT_TRUE(game.WaitUntil([area = std::string(area)] {
            const auto service = NetworkService::PrimaryService();
            return service && service->IsConnected() && service->RoomID() == area &&
                   Scenes::Active()->Name() == "Assets/Scenes/area" + area;
        }));
        game.RunSeconds(1);
        const auto back = Object::Find(gateBack);
        // Stops the test here if the gate is missing, as the next line reads its position.
        ASSERT_TRUE(back && back->Has<Portal>());
        EXPECT_LT(Distance(player->Position(), back->Position()), 3.5f) << "He stands before the gate back.";
        game.Screenshot(BuildFolder() / ("arrived_in_area" + std::string(area) + ".png"));
    }
}

}  // namespace
}  // namespace vh::test
