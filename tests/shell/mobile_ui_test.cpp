/*
 * Checks the touch overlay against the player's weapon: with a bow or a gun the aiming stick is
 * enabled and the skill buttons change places, and with another weapon both go back. The fixture
 * makes the player with its equipment, then the overlay on a canvas. Changing the weapon takes
 * effect at once, without a frame in between. The second test toggles the extra panel.
 */
#include "shell/touch/mobile_ui.h"

#include "engine/scene/template.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/ui_rect.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class MobileUITest : public testing::Test {
protected:
    MobileUITest() {
        Player = Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)")
                     ->Require<PlayerStatsEquips>();
        const Ref<Object> canvas = Game.Make(R"(<Object name="canvas" extends="Canvas"/>)");
        Overlay = Instantiate("MobileUI", Placement(canvas))->Require<MobileUI>();
        Game.RunFrames();
    }
    Ref<UiRect> Rect(std::string_view name) const { return Overlay->TheObject()->Child(name)->Require<UiRect>(); }

    TestGame Game;
    Ref<PlayerStatsEquips> Player;
    Ref<MobileUI> Overlay;
};

TEST_F(MobileUITest, BowsAndGunsTakeTheSkillButtonsToTheLeftAndLetTheStickAim) {
    EXPECT_TRUE(MobileUI::IsPresent());
    // The places are noted before any weapon change, as everything below is measured against them.
    const Vec2 first = Rect("skill 1")->AnchoredPosition(), third = Rect("skill 3")->AnchoredPosition();
    const Ref<OnScreenStick> stick = Overlay->TheObject()->Child("attack stick/stick")->Require<OnScreenStick>();
    EXPECT_FALSE(stick->IsEnabled()) << "a warrior has nothing to aim";

    Player->SetWeapon("toy bow");
    EXPECT_TRUE(stick->IsEnabled());
    EXPECT_EQ(Rect("skill 3")->AnchoredPosition(), first);
    // Skill 3 takes over the place of skill 1, which itself moves to the mirrored place on the
    // left, with x negated and y kept.
    EXPECT_EQ(Rect("skill 1")->AnchoredPosition(), Vec2(-first.x, first.y));
    EXPECT_EQ(Rect("skill 1")->Pivot(), Vec2(0.5f)) << "only the anchor moved to the left";

    // Puts the button somewhere else by hand. Going from bow to gun keeps a weapon that aims, so
    // the buttons must not be moved a second time.
    Rect("skill 3")->SetAnchoredPosition({-500, 300});
    Player->SetWeapon("toy gun");
    EXPECT_EQ(Rect("skill 3")->AnchoredPosition(), Vec2(-500, 300)) << "moved only from its first place";

    Player->SetWeapon("twig");
    // Going back restores the remembered first place, not the one set by hand above.
    EXPECT_EQ(Rect("skill 3")->AnchoredPosition(), third);
    EXPECT_EQ(Rect("skill 1")->AnchoredPosition(), first);
    EXPECT_FALSE(stick->IsEnabled());

    // The overlay counts as present until it is destroyed, which the following frame completes.
    Overlay->TheObject()->DestroyObject();
    Game.RunFrames();
    EXPECT_FALSE(MobileUI::IsPresent());
}

TEST_F(MobileUITest, TheExtraPanelToggles) {
    const Ref<Object> extras = Overlay->TheObject()->Child("extras");
    Overlay->ToggleAdditional();
    EXPECT_TRUE(extras->IsActiveSelf());
    EXPECT_FALSE(extras->Child("emotes")->IsActiveSelf()) << "nothing is bought before the wallet answers";
    Overlay->ToggleAdditional();
    EXPECT_FALSE(extras->IsActiveSelf());
}

}  // namespace
}  // namespace vh::test
