/*
 * Builds preview figures on a canvas, dresses them through SetTo and checks which child parts
 * show, which item and tint they carry and in what order they are drawn. The fixture loads the
 * stats and assets once per test, and its static helpers look parts up by child name. One test
 * places three figures side by side, one bare, one fully dressed and one armed, so that each set
 * of rules is seen on its own and all end up in one screenshot.
 */
#include "screens/previews/player_preview.h"

#include "core/main.h"
#include "core/stats/all_stats.h"
#include "core/stats/visual_only_stat.h"
#include "engine/ui/ui_image.h"
#include "screens/items/ui_item.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using namespace VisualOnlyStat;

/// Figures in a window, dressed as the character window dresses them.
struct PlayerPreviewTest : testing::Test {
    PlayerPreviewTest() {
        AllStats::LoadNow();
        // The assets are waited for before any figure is made, and the canvas comes last because
        // Figure looks it up by the name "ui".
        Game.Make(R"(<Object name="camera"><Camera/><Main/></Object>)");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Game.Make(R"(<Object name="ui" extends="Canvas"/>)");
    }

    // Makes a figure, hangs it under the canvas and runs frames before handing it out, so callers
    // can dress it at once.
    Ref<PlayerPreview> Figure(Vec2 at) {
        const Ref<Object> figure = Game.Make(R"(<Object name="figure" extends="Player Preview" scale="1.5"/>)");
        figure->SetParent(Object::Find("ui"));
        figure->Require<UiRect>()->SetAnchoredPosition(at);
        Game.RunFrames();
        return figure->Require<PlayerPreview>();
    }
    static Ref<Object> Part(const Ref<PlayerPreview>& figure, const char* name) {
        return figure->TheObject()->Child(name);
    }
    // Gives "hidden" for an inactive part, so one comparison covers both whether the part shows
    // and what it wears.
    static std::string ItemOf(const Ref<PlayerPreview>& figure, const char* name) {
        const Ref<Object> part = Part(figure, name);
        return part->IsActiveSelf() ? part->Require<UIItem>()->Item() : "hidden";
    }
    static Color TintOf(const Ref<PlayerPreview>& figure, const char* name) {
        return Part(figure, name)->Require<UiImage>()->Tint;
    }

    TestGame Game;
};

TEST_F(PlayerPreviewTest, ABareFigureWearsItsSkinAndAWornOneItsClothes) {
    const Ref<PlayerPreview> bare = Figure({-250, 0});
    // The texts go in the order hat, shirt, pants, weapon1, weapon2, footwear, accessory; "none"
    // leaves a slot empty.
    bare->SetTo("none", "none", "none", "twig", "none", "none", "none", 2, 1, 0, 2, 1, 0);
    const Color dark = SkinColorValues[static_cast<std::size_t>(SkinColor::Dark)];
    // With nothing worn the parts show body pictures tinted with the skin colour, and a left or
    // right part shares one item name, as "left leg" shows "leg".
    for (const auto& [part, shown] : {std::pair{"torso", "torso"}, {"left leg", "leg"}, {"right foot", "bare-foot"}}) {
        EXPECT_EQ(ItemOf(bare, part), shown);
        EXPECT_EQ(TintOf(bare, part), dark) << part;
    }
    EXPECT_EQ(ItemOf(bare, "left sleeve"), "hidden");
    EXPECT_EQ(TintOf(bare, "head top"), dark);
    EXPECT_TRUE(Part(bare, "hair")->IsActiveSelf());

    const Ref<PlayerPreview> dressed = Figure({0, 0});
    dressed->SetTo("leather cap", "linen shirt", "linen pants", "wooden shield", "twig", "sandals", "red scarf", 2, 1,
                   0, 2, 1, 3);
    EXPECT_EQ(ItemOf(dressed, "torso"), "linen shirt");
    EXPECT_EQ(TintOf(dressed, "torso"), Colors::White) << "a worn shirt keeps its colours under any skin";
    EXPECT_EQ(ItemOf(dressed, "left sleeve"), "linen shirt arm");
    EXPECT_EQ(ItemOf(dressed, "right sleeve"), "linen shirt arm back");
    EXPECT_EQ(ItemOf(dressed, "weapon2"), "twig");
    EXPECT_FALSE(Part(dressed, "hair")->IsActiveSelf()) << "a cap covers the hair";
    // Later siblings are drawn over earlier ones, so the last index puts the shield on top.
    EXPECT_EQ(Part(dressed, "weapon1")->SiblingIndex(), dressed->TheObject()->ChildCount() - 1)
        << "a shield is held in front of everything";

    const Ref<PlayerPreview> armed = Figure({250, 0});
    armed->SetTo("tinker goggles", "paper shirt", "none", "twig", "none", "none", "none", 2, 1, 0, 0, 0, 0);
    EXPECT_EQ(ItemOf(armed, "left sleeve"), "hidden") << "a shirt drawn without sleeves";
    EXPECT_TRUE(Part(armed, "hair")->IsActiveSelf()) << "goggles leave the hair to show";
    // The weapon sits directly before the left arm among the siblings, so the arm is painted over
    // it.
    EXPECT_EQ(Part(armed, "weapon1")->SiblingIndex() + 1, Part(armed, "left arm")->SiblingIndex())
        << "a weapon is held behind the near arm";
    Game.RunFrames();
    Game.Screenshot(BuildFolder() / "player_previews.png");
}

}  // namespace
}  // namespace vh::test
