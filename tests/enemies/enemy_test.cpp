/*
 * Follows an enemy on the client from its spawn to its death, as the room's messages drive it. The
 * fixture dispatches these messages straight into the local player's service, and they find their
 * enemy by the name given in Init, even when they came before it. The room's health value is what
 * counts, and the client adds what is seen: numbers, clouds, ice, pieces and the health bar.
 * Frames run between the steps wherever visibility or removal has to catch up.
 */
#include "enemies/enemy.h"

#include "backend/message.h"
#include "core/counters.h"
#include "core/stats/all_stats.h"
#include "enemies/display/health_bar.h"
#include "enemies/enemy_info.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/effects/turn_color.h"

namespace vh::test {
namespace {

constexpr std::string_view CrabAddress = "Assets/World Prefabs/Enemies/Crab";

// Builds a hit that tells both the damage and the health left after it. In the message the
// critical flag goes before the kind, the reverse of the parameters here.
Message DamageOf(std::string_view name, std::int32_t damage, std::uint32_t health, std::uint8_t kind = 0,
                 bool critical = false) {
    return Message("eDmg", name, damage, health, critical, kind);
}

/// A crab in front of a camera, and the local player's service through which the room speaks.
struct Enemies : testing::Test {
    Enemies() {
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        EXPECT_TRUE(Game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
        Rendering::SetQualityLevel(2);
    }

    /// As the spawn reader sets one up.
    Ref<Object> Spawn(const std::string& name, std::int32_t health, Vec3 position = {0, 0, 0}) {
        const Ref<Object> enemy = Instantiate(std::string(CrabAddress), Placement(position, NoRotation));
        enemy->Get<RigidBody>()->UseGravity = false;
        // The health must be set before Init, because Init applies messages that came early. The
        // other way round, this value would overwrite the newer one from the room.
        enemy->Get<EnemyInfo>()->SetCurrentHP(health);
        enemy->Get<Enemy>()->Init(name);
        return enemy;
    }
    std::vector<Ref<Object>> Named(std::string_view name) { return Object::FindAllNamed(name); }

    TestGame Game;
    Ref<Object> Player = Game.Make(R"(<Object name="Ada" tag="Player"><NetworkService/><PlayerStatsEquips/></Object>)");
    Ref<NetworkService> Network = Player->Get<NetworkService>();
};

TEST_F(Enemies, MessagesThatCameEarlyApplyInTheirOrderAndTheRoomKeepsTheHealth) {
    // No enemy has this name yet, so both hits have to be kept until one is spawned.
    Network->Dispatch(DamageOf("crab1", 3, 10));
    Network->Dispatch(DamageOf("crab1", 2, 8));
    Network->Dispatch(Message("eHeal", "crab2", 5u));
    // Far to the side of the camera, so that later hits show no numbers.
    const Ref<Object> crab = Spawn("crab1", 14, {20, 0, 0});
    const Ref<EnemyInfo> info = crab->Get<EnemyInfo>();
    EXPECT_EQ(info->EnemyType(), "crab");
    EXPECT_EQ(info->TotalHP(), 14u);
    // The health is taken over, not worked out: subtracting 3 and 2 from 14 would give 9, but the
    // room said 8.
    EXPECT_EQ(info->CurrentHP(), 8) << "The newest value wins.";

    std::vector<std::int32_t> damages;
    // Added after the early hits were applied, so it hears later ones. A hit of 0 is told too, and
    // a heal is not.
    crab->Get<Enemy>()->OnDamgedEventDispatcher.Add(TheRun(), [&](std::int32_t damage) { damages.push_back(damage); });
    // Far more than is missing, so the health stops at the total of 14.
    Network->Dispatch(Message("eHeal", "crab1", 100u));
    EXPECT_EQ(info->CurrentHP(), 14);
    Network->Dispatch(DamageOf("crab1", 0, 14));
    // A hit on an unknown name must leave this crab alone.
    Network->Dispatch(DamageOf("crab9", 5, 1));
    EXPECT_EQ(info->CurrentHP(), 14);
    Game.RunFrames(2);
    ASSERT_EQ(Enemy::AllEnemies().size(), 1u);

    Network->Dispatch(Message("removeE", "crab1"));
    Game.RunFrames();
    EXPECT_FALSE(crab);
    EXPECT_TRUE(Enemy::AllEnemies().empty());
    EXPECT_EQ(damages, std::vector<std::int32_t>{0});
    EXPECT_NEAR(Enemy::GetSceneEnemyPosition("crab1").x, 20, 1e-4) << "Drops still find where it was.";
    // A name that was never spawned gives the zero position, even though a heal for it is waiting.
    EXPECT_EQ(Enemy::GetSceneEnemyPosition("crab2"), Vec3(0));
    EXPECT_TRUE(Named("Enemy Damage Text(Clone)").empty()) << "It was out of sight.";
}

TEST_F(Enemies, AVisibleHitShowsItsNumberColourAndCloudOnce) {
    const Ref<Object> crab = Spawn("crab1", 14);
    // Frames have to run before the hits, so that the crab has been drawn and counts as visible.
    Game.RunFrames(2);
    Network->Dispatch(DamageOf("crab1", 1234, 12, 1, true));
    // The second hit of the same kind gets its own number but no second cloud.
    Network->Dispatch(DamageOf("crab1", 1, 11, 1));
    const auto numbers = Named("Enemy Damage Text(Clone)");
    ASSERT_EQ(numbers.size(), 2u);
    const Ref<WorldText> words = numbers[0]->FindInChildren<WorldText>();
    EXPECT_EQ(words->Text(), "1,234");
    // Kind 1 colours the number green.
    EXPECT_EQ(words->Tint, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(numbers[0]->Position().x, 0.5, 1e-5);
    EXPECT_EQ(Named("Enemy Poison Cloud(Clone)").size(), 1u);
    EXPECT_TRUE(crab->Has<TurnColor>());
    EXPECT_EQ(crab->Get<EnemyInfo>()->CurrentHP(), 11);
    Game.RunSeconds(0.5);
    EXPECT_NEAR(numbers[0]->Child("words")->WorldScale().x, 1.5, 1e-5) << "A critical hit stays larger as it rises.";
    EXPECT_NEAR(numbers[1]->Child("words")->WorldScale().x, 1, 1e-5);
}

TEST_F(Enemies, AKillingBlowBreaksTheBodyIntoPiecesAndSizesTheParticles) {
    const Ref<Object> crab = Spawn("crab1", 14);
    Game.RunFrames(2);
    Network->Dispatch(DamageOf("crab1", 20, 0, 2));
    // Comes before a frame has removed the body, so the crab has to know by itself that it is
    // already dead.
    Network->Dispatch(DamageOf("crab1", 20, 0, 2));
    Game.RunFrames();
    EXPECT_FALSE(crab);
    const auto particles = Named("Enemy Death Particles(Clone)");
    ASSERT_EQ(particles.size(), 1u) << "A dead enemy dies once.";
    // 80 x 50 x 40 is 160000, its fourth root is 20, and a quarter of that is 5.
    EXPECT_EQ(particles[0]->Get<ParticleSystem>()->Burst, 5) << "floor(floor((80 x 50 x 40) ^ 1/4) / 4)";
    EXPECT_EQ(Named("claw front").size(), 1u);
    EXPECT_EQ(Named("shell").size(), 1u);
    EXPECT_TRUE(Named("fill").empty()) << "The health bar does not break apart.";
    const Ref<Object> claw = Named("claw front").front();
    EXPECT_TRUE(claw->Has<RigidBody>());
    // The piece has left the body's hierarchy and has a rigid body of its own, so it outlives the
    // crab and falls by itself.
    EXPECT_EQ(claw->Parent(), nullptr);
    Game.RunFrames(3);
    // The killing blow was of kind 2, which brings the fire death.
    EXPECT_EQ(Named("Enemy Fire Death(Clone)").size(), 1u);
}

TEST_F(Enemies, AnEnemyStillThawingDiesIntoIce) {
    Spawn("crab1", 14);
    Game.RunFrames(2);
    Network->Dispatch(Message("frozen", "crab1"));
    // Thawing takes time: the ice is still there right after this message, and the crab is killed
    // in that state.
    Network->Dispatch(Message("unfrozen", "crab1"));
    ASSERT_EQ(Named("Enemy Ice(Clone)").size(), 1u);
    // The blow has the default kind 0, so the ice death comes from the ice and not from the
    // damage.
    Network->Dispatch(DamageOf("crab1", 20, 0));
    Game.RunFrames(3);
    EXPECT_EQ(Named("Enemy Ice Death(Clone)").size(), 1u);
    EXPECT_TRUE(Named("Enemy Ice(Clone)").empty()) << "The ice goes with the body.";
}

TEST_F(Enemies, WithEnemyPartsOffADeathLeavesNoParticlesAndNoPieces) {
    // Set before the kill, because the death has to find it.
    Preferences::Set("enemy parts off", 1);
    Spawn("crab1", 14);
    Game.RunFrames(2);
    Network->Dispatch(DamageOf("crab1", 20, 0));
    Game.RunFrames();
    const auto particles = Named("Enemy Death Particles(Clone)");
    ASSERT_EQ(particles.size(), 1u);
    // The object still appears, without a particle system on it.
    EXPECT_FALSE(particles[0]->Has<ParticleSystem>());
    EXPECT_TRUE(Named("claw front").empty());
    // Removed again, so that the setting does not reach a later test.
    Preferences::Delete("enemy parts off");
}

TEST_F(Enemies, TheHealthBarShowsTheShareLevelAndUnmirrored) {
    const Ref<Object> crab = Spawn("crab1", 14);
    Game.RunFrames();
    const Ref<Object> fill = crab->Child("health bar/fill");
    const Ref<EnemyInfo> info = crab->Get<EnemyInfo>();
    // The bar's scale is the share of health less 0.06, and not below zero: 7 of 14 gives 0.5 -
    // 0.06 = 0.44, and 0 stays 0. It changes as soon as the health is set, with no frame in
    // between.
    for (const auto& [health, scale] : {std::pair{14, 0.94f}, {7, 0.44f}, {0, 0.0f}}) {
        info->SetCurrentHP(health);
        EXPECT_NEAR(fill->Scale().x, scale, 1e-5) << health;
    }
    // Mirrors and tilts the body. After the next frame the bar must have undone both, so that it
    // still fills the same way and lies level.
    crab->SetScaleX(-1);
    crab->SetAngles({0, 0, 30});
    Game.RunFrames();
    EXPECT_GT(crab->Child("health bar")->WorldScale().x, 0);
    EXPECT_NEAR(crab->Child("health bar")->Angles().z, 0, 1e-4);
}

// A spawn point alone on its object takes the whole object with it. Where another component shares
// the object, just the spawn point goes and the AudioSource stays.
TEST(EnemySpawnPoint, LeavesTheClientAsTheSceneStarts) {
    TestGame game;
    const auto alone = game.Make(R"(<Object name="spawn"><EnemySpawnPoint SpawnOffset="1 0 0"/></Object>)");
    const auto shared = game.Make(R"(<Object name="switch"><EnemySpawnPoint/><AudioSource/></Object>)");
    game.RunFrames();
    EXPECT_FALSE(alone);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->ComponentCount(), 1);
}

}  // namespace
}  // namespace vh::test
