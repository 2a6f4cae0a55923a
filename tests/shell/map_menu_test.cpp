/*
 * Opens the map in a scene named after an area and checks the pin on the player's area, the clock
 * line and the population view. Showing the population sends two requests in turn, for the total
 * and for the rooms; the total replaces the clock text, and the room counts scale the markers.
 */
#include "shell/touch/map_menu.h"

#include "backend/backend_fixture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/menus/show_tool_tip.h"

namespace vh::test {
namespace {

struct MapMenuTest : BackendFixture {
    void Open(std::string_view area) {
        // The scene has to be loaded before the map is made, because its name tells the map which
        // area to mark.
        Game.AddContent(fmt::format(R"(<Scene name="{}"><Object name="camera"><Camera/></Object></Scene>)", area));
        Game.LoadScene(std::string(area));
        const Ref<Object> canvas = Game.Make(R"(<Object name="canvas" extends="Canvas"/>)");
        Map = Instantiate("MapMenu", Placement(canvas))->Require<MapMenu>();
        Game.RunFrames();
    }
    Ref<Object> Marker(int area) const { return Map->TheObject()->FindDeepChild(fmt::format("marker {}", area)); }
    std::string Clock() const { return Map->TheObject()->FindDeepChild("clock")->Require<Label>()->ShownText(); }

    Ref<MapMenu> Map;
};

TEST_F(MapMenuTest, MarksThePlayersAreaAndSizesEachAreaByItsPlayers) {
    Open("Area 5");
    Game.RunSeconds(0.5);
    EXPECT_EQ(Map->TheObject()->FindDeepChild("you")->Position(), Marker(5)->Position()) << "once it has unrolled";
    EXPECT_THAT(Clock(), testing::MatchesRegex("Server time: [0-9]+:[0-9][0-9] [AP]M"));

    Game.Click("Who is playing?");
    EXPECT_FALSE(Map->TheObject()->FindDeepChild("population")->Require<Button>()->IsInteractable());
    // The total is asked for first, so the answers must be given in this order.
    EXPECT_THAT(Web.Answer(200, "37").Line, testing::HasSubstr("/TotalOnline"));
    Web.Answer(200, R"({"Rooms":[{"Id":"1","OnlineUsers":"25"},{"Id":"5","OnlineUsers":"3"}]})");
    // The answers take some frames to arrive; a marker whose scale is no longer 1 shows that the
    // rooms have been read.
    ASSERT_TRUE(Game.WaitUntil([&] { return Marker(1)->Scale().x != 1; }));
    EXPECT_EQ(Clock(), "Players online: 37");
    // The scale is the number of players divided by 10: 25 gives 2.5 and 3 gives 0.3. An area
    // missing from the answer counts as empty and shrinks to 0.
    EXPECT_EQ(Marker(1)->Scale(), Vec3(2.5f));
    EXPECT_EQ(Marker(2)->Scale(), Vec3(0)) << "nobody there";
    EXPECT_EQ(Marker(5)->Scale(), Vec3(0.3f));
    EXPECT_EQ(Marker(1)->Require<ShowToolTip>()->Words, "#1, Players: 25");
}

TEST_F(MapMenuTest, AFailedCountNamesItsStatusAndTheMapOfArea98HasNoPin) {
    Open("Area 98");
    Game.RunFrames();
    EXPECT_FALSE(Map->TheObject()->FindDeepChild("you"));
    // Starts the routine directly, without the button. Both requests fail, and the text names the
    // status of the first, 503, not the 500 of the second.
    Map->Run(Map->ShowPopulation());
    Web.Answer(503, "");
    Web.Answer(500, "");
    Game.RunFrames(3);
    EXPECT_EQ(Clock(), "Error: ServiceUnavailable");
    EXPECT_EQ(Marker(1)->Scale(), Vec3(1)) << "the markers stay as they were";
}

}  // namespace
}  // namespace vh::test
