/*
 * Checks a camera that pans from Xantis to the player, Bo, and then hands over to the component
 * that follows him. The fixture sets up the two figures; `MakeCamera` adds the panner with a
 * chosen duration. The tests run past the moments that matter, the end of the pan and the three
 * seconds after which Xantis vanishes, and see what is left.
 */
#include "engine/input/input_maps.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_game.h"
#include "world/camera/camera_follow_object.h"
#include "world/cutscenes/xantis_camera_panner.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

/// Bo stands at the gate; Xantis watches from across the dell, where the camera begins.
struct XantisPan : testing::Test {
    XantisPan() {
        Game.AddContent(R"(<Bundle><Object name="vanish burst"/></Bundle>)");
        Bo = Game.Make(R"(<Object name="Bo" position="0 1 0"><NetworkService/><PlayerStatsEquips/><PlayerOtherData/>
                          <InputMaps/></Object>)");
        Xantis = Game.Make(R"(<Object name="Xantis" position="12 1 6"/>)");
    }
    Ref<XantisCameraPanner> MakeCamera(float panTime) {
        const Ref<Object> camera = Game.Make(R"(<Object name="camera"><Camera/><CameraFollowObject/></Object>)");
        // The fields are filled in before a frame runs, so the panner finds them set when it
        // starts.
        const Ref<XantisCameraPanner> pan = camera->Add<XantisCameraPanner>();
        pan->Xantis = Xantis;
        pan->XantisEffect = Assets::Get<Template>("vanish burst");
        pan->VisitedEventFlag = Flags::VisitedAncientForest;
        pan->PanTime = panTime;
        return pan;
    }

    TestGame Game;
    Ref<Object> Bo, Xantis;
};

TEST_F(XantisPan, TheCameraDriftsFromXantisToThePlayerWhoWaitsMeanwhile) {
    const Ref<XantisCameraPanner> pan = MakeCamera(5);
    // Kept apart because the panner removes itself at the end, while its camera is still needed
    // for the last checks.
    const Ref<Object> camera = pan->TheObject();
    Game.RunFrames(2);
    // Nearer to Xantis at 12 than to Bo at 0.
    EXPECT_GT(camera->Position().x, 6) << "it begins by Xantis";
    EXPECT_FALSE(Bo->Get<InputMaps>()->IsEnabled());
    Game.RunSeconds(3.2);
    EXPECT_FALSE(Xantis) << "he is gone in a burst after three seconds";
    EXPECT_TRUE(Object::Find("vanish burst(Clone)"));
    // Brings the total to 5.2 seconds, just past the pan of 5: the controls come back and the
    // camera follows Bo.
    Game.RunSeconds(2);
    EXPECT_FALSE(pan);
    EXPECT_TRUE(Bo->Get<InputMaps>()->IsEnabled());
    EXPECT_EQ(camera->Get<CameraFollowObject>()->Target(), Bo);
    EXPECT_TRUE(camera->Get<CameraFollowObject>()->IsEnabled());
    EXPECT_LT(Distance(camera->Position(), Bo->Position()), 2.f);
}

TEST_F(XantisPan, AShortPanLeavesXantisAndAVisitorSeesNone) {
    // A pan of 2 seconds is over before the third second, when Xantis would vanish.
    const Ref<XantisCameraPanner> shortPan = MakeCamera(2);
    Game.RunSeconds(2.5);
    EXPECT_FALSE(shortPan);
    EXPECT_TRUE(Xantis);

    // Has to be set before the new camera is made: with the flag present the panner goes within
    // two frames and leaves the controls on.
    Bo->Get<PlayerOtherData>()->EFlags = {Flags::VisitedAncientForest};
    const Ref<XantisCameraPanner> visited = MakeCamera(5);
    Game.RunFrames(2);
    EXPECT_FALSE(visited);
    EXPECT_TRUE(Bo->Get<InputMaps>()->IsEnabled());
}

}  // namespace
}  // namespace vh::test
