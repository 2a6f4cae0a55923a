/*
 * Checks how an electric hit leaps from the one struck to others, through the air to those near
 * and through water to those in the same pond. Weapon hits start the chain for enemies, and a
 * direct call starts it for players. A few frames later the tests read the reports in Sent and
 * count the bolts by name. Positions decide each outcome, so the crabs are kinematic and stay
 * where they are put.
 */
#include "combat/effects/electricity.h"

#include "combat/combat_fixture.h"
#include "enemies/enemy.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/rendering.h"
#include "engine/scene/template.h"
#include "support/paths.h"

namespace vh::test {
namespace {

/// Ada's sword is electric; crabs stand about the one she strikes, and one of them far off in the same pond.
struct Electric : CombatFixture {
    // Ada's first sword is plain and her second electric, while Bob's first is electric. The pond
    // is 30 long about x = 10, so it covers x from -5 to 25 and z from -2 to 2. The crab at x = 22
    // is in it, 12 from the struck one; the crab at z = 7 is outside it.
    Electric() {
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
        Ada->Get<PlayerStatsEquips>()->SetWeapon("wooden sword");
        Ada->Get<PlayerStatsEquips>()->SetWeapon2("wooden sword_e2");
        Bob->Get<PlayerStatsEquips>()->SetWeapon("wooden sword_e2");
        Game.Make(R"(<Object name="pond" layer="Water" position="10 0 0">
            <BoxCollider IsTrigger="true" Size="30 4 4"/><WaterVolume/></Object>)");
        Struck = MakeCrab("struck", {10, 0, 0});
        for (const auto& [name, x] : {std::pair{"near", 13.f}, std::pair{"nearer", 7.f}, std::pair{"beside", 10.5f}})
            MakeCrab(name, {x, 0, 0});
        MakeCrab("across the pond", {22, 0, 0});
        MakeCrab("on land", {15, 0, 7});
        // The water is a trigger, so physics steps are needed before it can know which crabs it
        // holds.
        Game.RunSteps(2);
    }
    Ref<Object> MakeCrab(const char* name, Vec3 at) {
        const Ref<Object> crab = Instantiate("Assets/World Prefabs/Enemies/Crab", Placement(at, NoRotation));
        crab->Get<RigidBody>()->IsKinematic = true;
        // Gives the crab the name by which the reports identify it.
        crab->Get<vh::Enemy>()->Init(name);
        return crab;
    }
    static std::size_t Chains() { return Object::FindAllNamed("Electricity Chain(Clone)").size(); }

    Ref<Object> Struck;
    std::vector<Message> Sent;
};

TEST_F(Electric, AHitChainsToTheEnemiesNearAndThroughItsWater) {
    Game.Make(R"(<Object name="camera" position="14 5 -9"><Camera/></Object>)");
    // The light is drawn at level 5 and not at 4, which the second half of this test relies on.
    Rendering::SetQualityLevel(5);
    EXPECT_TRUE(WeaponOf(Ada, true).HitObject(*Struck->Get<Collider>(), false));
    Game.RunFrames(3);
    EXPECT_EQ(Chains(), 0u) << "Her first sword is not electric.";
    // Drops what the hit with the plain sword reported, so that the list below starts with the
    // electric one.
    Sent.clear();
    EXPECT_TRUE(WeaponOf(Ada, false).HitObject(*Struck->Get<Collider>(), true));
    Game.RunFrames(3);
    // Crabs are listed in the order they were made and not by distance, and the one reached
    // through water alone comes last. "on land" is in neither group and must be missing.
    const std::vector<Message> expected{
        Message("dmgE", "struck", 15.f, 10, 0, false, "", true),
        Message("eChain", "near", false, true),
        Message("eChain", "nearer", false, true),
        Message("eChain", "beside", false, true),
        Message("eChain", "across the pond", false, true),
    };
    EXPECT_EQ(Sent, expected) << "Through the air only the near; through the water all in it, always with the flag.";
    // Near, nearer and beside get a bolt. The crab across the pond is reported without one, so
    // there are four chain reports but three bolts.
    EXPECT_EQ(Chains(), 3u) << "Bolts are drawn through the air only.";
    Game.Screenshot(BuildFolder() / "electric_chain.png");
    const Ref<Object> light = Object::Find("electric chain light");
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->Get<Light>()->Intensity, 4);
    EXPECT_TRUE(Object::Find("electric plane"));
    // Long enough for the light and the first bolts to go; were they still there, the count of 3
    // after Bob's hit would be 6.
    Game.RunSeconds(0.5);
    EXPECT_FALSE(Object::Find("electric chain light"));

    // Bob's client chains the same hit without a report, and at a lower quality without the light or a second plane.
    Sent.clear();
    Rendering::SetQualityLevel(4);
    EXPECT_TRUE(WeaponOf(Bob, true).HitObject(*Struck->Get<Collider>(), false));
    Game.RunFrames(3);
    EXPECT_TRUE(Sent.empty());
    EXPECT_EQ(Chains(), 3u);
    EXPECT_FALSE(Object::Find("electric chain light"));
    EXPECT_EQ(Object::FindAllNamed("electric plane").size(), 1u);
}

TEST_F(Electric, AStruckPlayerChainsToThoseNearWhoMayBeFought) {
    const Ref<Object> cy = MakePlayer("Cy", "");
    // Cy is 3 from Ada and Bob at the origin, and Dee is 23 from Cy, too far for the chain.
    cy->SetPosition({3, 0, 0});
    const Ref<Object> dee = MakePlayer("Dee", "");
    dee->SetPosition({-20, 0, 0});
    Game.RunFrames();
    // Bob strikes Cy; Ada, near Cy, is chained and her client reports it.
    Electricity::CheckForElectricChain(*Bob->Get<PlayerStatsEquips>(), *cy->Get<PlayerStatsEquips>(), true, false);
    Game.RunFrames(3);
    // The report names the striker, not Cy, through whom the charge came.
    EXPECT_EQ(Sent, (std::vector{Message("pChain", "Bob", true)}));
    EXPECT_EQ(Chains(), 1u) << "Neither the striker nor a player far off is chained.";

    Sent.clear();
    Ada->Get<PlayerOtherData>()->SetGuild("Owls");
    Bob->Get<PlayerOtherData>()->SetGuild("Owls");
    Electricity::CheckForElectricChain(*Bob->Get<PlayerStatsEquips>(), *cy->Get<PlayerStatsEquips>(), true, true);
    EXPECT_TRUE(Sent.empty()) << "Guild mates are spared.";
    // Bob leaves the guild first, so that her health of 0 is the one reason left to spare Ada.
    Bob->Get<PlayerOtherData>()->SetGuild("");
    Ada->Get<PlayerStatsEquips>()->SetHealth(0);
    Electricity::CheckForElectricChain(*Bob->Get<PlayerStatsEquips>(), *cy->Get<PlayerStatsEquips>(), true, true);
    EXPECT_TRUE(Sent.empty()) << "The dead are spared.";
}

}  // namespace
}  // namespace vh::test
