/*
 * Checks how world points map to the screen and back, which camera is the main one, and when
 * objects learn that they came into view or left it. Visibility is changed by moving the box,
 * switching it off or narrowing the camera's layers, with frames run in between.
 */
#include "engine/render/camera.h"

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class SightLog final : public Component {
public:
    void OnBecameVisible() override { Heard += '+'; }
    void OnBecameInvisible() override { Heard += '-'; }

    std::string Heard;
};

TEST(Camera, DepthMovesThingsUpTheScreenAndRaysLeadBack) {
    TestGame game;
    const auto camera = game.Make(R"(<Object position="10 0 20"><Camera Size="3.6"/></Object>)")->Get<Camera>();
    // A size of 3.6 is half the view's height, so 720 pixels show 7.2 units, 100 pixels each. The
    // point is 1 right, 1 up and 2 deeper; depth counts 60 pixels a unit, hence the 120.
    EXPECT_LT(Distance(camera->WorldToScreenPoint({11, 1, 22}), Vec2(740, 360 + 100 + 120)), 0.01f);

    camera->SetAngles({5, -5, 0});
    const Vec3 point(12, 1, 17);
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(point));
    EXPECT_LT(Distance(ray.At(Distance(ray.Origin, point)), point), 0.01f);
}

TEST(Camera, TheOldestIsMainUntilItIsToBeDestroyed) {
    TestGame game;
    // The overlay camera is older than both others but is passed over as main.
    game.Make(R"(<Object><Camera IsOverlay="true"/></Object>)");
    const auto menu = game.Make("<Object><Camera/></Object>"), area = game.Make("<Object><Camera/></Object>");
    EXPECT_EQ(Camera::Main()->TheObject(), menu);
    menu->DestroyObject();
    EXPECT_EQ(Camera::Main()->TheObject(), area);
}

TEST(Visibility, FollowsTheViewWithNothingDrawn) {
    TestGame game;
    const auto camera = game.Make("<Object><Camera/></Object>")->Get<Camera>();
    const auto box = game.Make("<Object><MeshRenderer/><MeshRenderer/></Object>");
    const auto log = box->Add<SightLog>();
    // A disabled component must still hear of the changes.
    log->SetEnabled(false);

    // Each row flips the visibility, so the log gets one sign per row, though the box has two
    // renderers. At depth 9 the box appears 5.4 units up, out of view; lowering it by 3 brings it
    // to 2.4.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, true},
        {[&] { box->SetPosition(8.6f, 0, 0); }, false},
        {[&] { box->SetPosition(8.4f, 0, 0); }, true},
        {[&] { box->SetPosition(0, 0, 9); }, false},
        {[&] { box->SetPosition(0, -3, 9); }, true},
        {[&] { box->SetActive(false); }, false},
        {[&] { box->SetActive(true); }, true},
        {[&] { camera->Layers = LayerMask::AllBut({"Default"}); }, false},
    };
    for (const auto& [change, visible] : changes) {
        change();
        game.RunFrames(2);
        EXPECT_EQ(IsOnScreen(*box), visible) << log->Heard;
    }
    EXPECT_EQ(log->Heard, "+-+-+-+-");
    EXPECT_EQ(Window::Current(), nullptr);
}

}  // namespace
}  // namespace vh::test
