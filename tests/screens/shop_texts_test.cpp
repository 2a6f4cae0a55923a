/*
 * Checks the rules and texts behind the smith, colour and bargain bin windows by calling their
 * static functions, without opening a window. The fixture only loads the stats tables. Items are
 * passed as names with suffixes for their upgrades, such as "_s2" or "_c07", and much of what is
 * checked is how those suffixes are read, advanced or written.
 */
#include "core/items/item_stat.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "screens/bank/bargain_bin_menu.h"
#include "screens/bank/colorize_menu.h"
#include "screens/shop/upgrade_item_menu.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using Kind = ItemStat::UpgradeType;

struct ShopTexts : testing::Test {
    // Members are built before this body runs, so the game already exists when the stats are
    // loaded.
    ShopTexts() { AllStats::LoadNow(); }
    TestGame Game;
};

TEST_F(ShopTexts, ASmithListsWhatTheKindAppliesTo) {
    const struct {
        const char* Item;
        Kind Upgrade;
        bool Listed;
    } cases[] = {
        {"knight sword_s2", Kind::SHARPEN, true},  {"wooden shield", Kind::SHARPEN, false},
        {"wooden shield", Kind::HARDEN, true},     {"knight sword", Kind::HARDEN, false},
        {"leather vest", Kind::FIRE, true},        {"leather vest", Kind::SHARPEN, false},
        {"leather vest_c30", Kind::HARDEN, true},  {"apple", Kind::POISON, false},
        {"stage 1 poison rune", Kind::ICE, false}, {"knight sword", Kind::COLORIZE, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(UpgradeItemMenu::CanUpgrade(each.Item, each.Upgrade), each.Listed) << each.Item;
    }
}

TEST_F(ShopTexts, APanelShowsTheNextStageOrTheMaterialThatIsMissing) {
    const std::string sword = "knight sword";
    // Taken from the stats table rather than written out, so a change of price does not break the
    // expected text.
    const std::string cost = [&] {
        const std::uint32_t coins = AllStats::GetItemStats(sword)->IncreaseCost(Kind::POISON, 1);
        return ToCommaString(coins);
    }();
    // The material asked for is one stage above the suffix: "_s3" asks for a stage 4 stone, "_f1"
    // for a stage 2 rune and no suffix for stage 1. The title drops the suffix, and without the
    // material neither cost nor effect is shown.
    const struct {
        std::string Item;
        Kind Upgrade;
        bool HasMaterial;
        std::string Text;
    } cases[] = {
        {sword, Kind::POISON, false, "knight sword\n<color=red>stage 1 rune needed</color>"},
        {sword, Kind::POISON, true, "knight sword\n<color=green>Cost: " + cost + "</color>\nPoison damage: 0 -> 4"},
        {"knight sword_s3", Kind::SHARPEN, false, "knight sword\n<color=red>stage 4 stone needed</color>"},
        {"leather vest_f1", Kind::FIRE, false, "leather vest\n<color=red>stage 2 rune needed</color>"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(UpgradeItemMenu::PanelText(each.Item, each.Upgrade, each.HasMaterial), each.Text);
    }
    // Percentages in their shortest form, and armour gets resistances.
    EXPECT_THAT(UpgradeItemMenu::PanelText(sword, Kind::FIRE, true), testing::EndsWith("\nFire dmg: 0% -> 15%"));
    // The suffix "_i2" gives the present value for two stages, 2.6%, and the next for three, 3.9%,
    // which is 1.3% a stage.
    EXPECT_THAT(UpgradeItemMenu::PanelText("leather vest_i2", Kind::ICE, true),
                testing::EndsWith("\nIce resist: 2.6% -> 3.9%"));
    EXPECT_THAT(UpgradeItemMenu::PanelText("leather vest", Kind::POISON, true),
                testing::EndsWith("</color>\nPoison resistance: 0 -> 1"));
    // Only the "_h2" part counts here; the colour part after it is passed over.
    EXPECT_EQ(UpgradeItemMenu::NextMaterial("leather vest_h2_c07", Kind::HARDEN), "stage 3 hardening stone");
}

TEST_F(ShopTexts, TheColourPartIsAlwaysTwoDigitsAtTheEnd) {
    // A hue below ten is padded with a zero, so 7 becomes "_c07".
    EXPECT_EQ(ColorizeMenu::WithHue("leather vest", 7), "leather vest_c07");
    EXPECT_EQ(ColorizeMenu::WithHue("knight sword_s2_f1", 42), "knight sword_s2_f1_c42");
    // An old colour is replaced, not followed by a second one, and the other upgrades stay in
    // front.
    EXPECT_EQ(ColorizeMenu::WithHue("knight sword_s2_c07", 42), "knight sword_s2_c42");
    EXPECT_TRUE(ColorizeMenu::CanColorize("wooden shield"));
    EXPECT_FALSE(ColorizeMenu::CanColorize("colorizer"));
}

TEST_F(ShopTexts, ABinReckonsUpgradesOfWeaponsAndArmourOnly) {
    const ItemStat* sword = AllStats::GetItemStats("knight sword");
    const ItemStat* stone = AllStats::GetItemStats("stage 2 sharpening stone");
    // Equipment is valued with its upgrades, so the result must exceed the plain worth; a stone
    // has just its plain worth, and "none" counts as 0.
    EXPECT_EQ(BargainBinMenu::WorthOf("knight sword_s2_f1"), sword->TotalWorth("knight sword_s2_f1"));
    EXPECT_GT(BargainBinMenu::WorthOf("knight sword_s2_f1"), sword->Worth());
    EXPECT_EQ(BargainBinMenu::WorthOf("stage 2 sharpening stone"), stone->Worth());
    EXPECT_EQ(BargainBinMenu::WorthOf("none"), 0u);
}

}  // namespace
}  // namespace vh::test
