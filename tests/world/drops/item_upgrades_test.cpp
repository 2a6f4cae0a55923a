/*
 * Checks how the upgrade suffixes of an item's name turn into glowing effects on the part that
 * shows it. UpdateEffect reads each letter and stage, makes or adjusts one effect per upgrade, and
 * removes those that the new name lacks. Weapons and armour use different sets of effects; removal
 * is checked after a frame has run.
 */
#include "world/drops/item_upgrades.h"

#include "core/stats/all_stats.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/rendering.h"
#include "support/test_game.h"
#include "world/drops/item_fire_upgrades.h"

namespace vh::test {
namespace {

struct Upgrades : testing::Test {
    Upgrades() {
        AllStats::LoadNow();
        Rendering::SetQualityLevel(3);
        Game.RunFrames();
    }
    static ParticleSystem& SystemOf(const Ref<Object>& effect) { return *effect->Require<ParticleSystem>(); }

    TestGame Game;
    // Initialised before the constructor's body, so the part exists before the stats are loaded;
    // the effects come only with UpdateEffect. It needs Game, which must stay declared above it.
    Ref<ItemUpgrades> Part =
        Game.Make(R"(<Object name="part"><SpriteRenderer/><ItemUpgrades/></Object>)")->Require<ItemUpgrades>();
};

TEST_F(Upgrades, AWeaponShowsEachUpgradeByItsStageAndDropsWhatItLoses) {
    const float iceTemplateWidth = Instantiate("Icy Effect")->Require<ParticleSystem>()->ShapeScale.x;
    // The same name three times: effects are reused, and the doubled width of the ice starts from
    // the template, not from the last result.
    for (int equip = 0; equip < 3; ++equip) Part->UpdateEffect("iron sword_s3_p2_f4_e1_i2", false);
    ASSERT_TRUE(Part->SharpenedEffect && Part->PoisonedEffect && Part->ElectricEffect && Part->IceEffect);
    EXPECT_EQ(Part->TheObject()->ChildCount(), 5) << "Each effect once.";
    // Four for each stage: stage 3 gives 12 here, and stage 1 gives 4 further down.
    EXPECT_EQ(SystemOf(Part->SharpenedEffect).Rate, 12);
    EXPECT_EQ(SystemOf(Part->PoisonedEffect).Rate, 6);
    EXPECT_EQ(SystemOf(Part->PoisonedEffect).SubEmitter->Lifetime.Max, 3) << "A second for each quality level.";
    EXPECT_EQ(SystemOf(Part->ElectricEffect).Rate, 5);
    EXPECT_EQ(SystemOf(Part->IceEffect).MaxParticles, 4);
    EXPECT_FLOAT_EQ(SystemOf(Part->IceEffect).ShapeScale.x, 2 * iceTemplateWidth) << "Not doubled again.";
    EXPECT_TRUE(SystemOf(Part->IceEffect).Trails);
    ASSERT_TRUE(Part->OnFire());
    EXPECT_EQ(Part->FireController->Require<ParticleSystem>()->Rate, 24);
    EXPECT_EQ(Part->FireController->Smoke->Rate, 2);
    EXPECT_EQ(Part->FireController->Fire_light->Intensity, 6);
    Game.RunFrames();
    EXPECT_FALSE(Part->FireController->Fire_light) << "Without lights the fire has none.";

    // A change of quality reaches effects that already exist, without another UpdateEffect.
    Rendering::SetQualityLevel(1);
    EXPECT_EQ(SystemOf(Part->PoisonedEffect).SubEmitter->Lifetime.Max, 1);

    Part->UpdateEffect("iron sword_s1", true);
    Game.RunFrames();
    EXPECT_TRUE(Part->SharpenedEffect);
    EXPECT_EQ(SystemOf(Part->SharpenedEffect).Rate, 4);
    EXPECT_FALSE(Part->PoisonedEffect || Part->ElectricEffect || Part->IceEffect || Part->OnFire());
    Part->UpdateEffect("none", true);
    Game.RunFrames();
    EXPECT_EQ(Part->TheObject()->ChildCount(), 0) << "An empty hand keeps no sparkle.";
}

TEST_F(Upgrades, ArmourGlowsInTheColourOfEachUpgrade) {
    const Color templateColour = Instantiate("Armor Upgrade Effect")->Require<ParticleSystem>()->StartColor;
    Part->UpdateEffect("iron armor_p3", true);
    ASSERT_TRUE(Part->ArmorPoisonEffect);
    EXPECT_EQ(SystemOf(Part->ArmorPoisonEffect).StartColor, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(SystemOf(Part->ArmorPoisonEffect).Rate, 1);
    Part->UpdateEffect("iron armor_h2_e1_i3", true);
    Game.RunFrames();
    EXPECT_FALSE(Part->ArmorPoisonEffect);
    EXPECT_EQ(SystemOf(Part->ArmorHardenedEffect).StartColor, templateColour);
    // A third for each stage: 2 gives 2/3, as 3 gave 1 above.
    EXPECT_FLOAT_EQ(SystemOf(Part->ArmorHardenedEffect).Rate, 2.0f / 3);
    // Green and blue are 235 and 4 of 255, written as fractions.
    EXPECT_EQ(SystemOf(Part->ArmorElectricEffect).StartColor, Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(SystemOf(Part->ArmorIceEffect).StartColor, Color(0, 1, 1, 1));
    EXPECT_FALSE(Part->SharpenedEffect);
}

}  // namespace
}  // namespace vh::test
