/*
 * Drives the donation drone the way the room does, by passing messages to the primary service's
 * dispatcher. "spawnDDrone" carries the steps its flight has already lasted and "iFromDrone" an
 * item to drop; the dispatcher's result tells whether a message was consumed. The drone does not
 * exist at once after its message, so tests that need it first wait with StepsUntilMade and then
 * find it in the scene.
 */
#include "world/shared_objects/donation_drone.h"

#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "engine/base/time.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

/// A start point at (0, 1, 0) whose drone appears four units to the west, flies east, up, and home; and a camera.
struct Drone : testing::Test {
    Drone() {
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera" position="0 1 0"><Camera/></Object>)");
        // The points are offsets from the start object, so -4 0 0 means (-4, 1, 0) and 0 0.5 0
        // means (0, 1.5, 0).
        Game.Make(R"(<Object name="drone start" position="0 1 0">
                       <DonationDroneLocation FlyPoints="-4 0 0, -1 0 0, 0 0.5 0"/>
                     </Object>)");
        Game.RunFrames(2);
    }

    static bool Receive(const Message& message) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(message);
    }
    static Ref<DonationDrone> TheDrone() { return Object::FindOfType<DonationDrone>(); }
    /// Runs frame by frame until the drone is there, and gives the steps taken since it was made.
    std::uint64_t StepsUntilMade() {
        for (int frame = 0; frame < 120; ++frame) {
            // Read anew before each frame, so the result covers only the steps of the frame in
            // which the drone appeared.
            const std::uint64_t before = Time::StepCount();
            Game.RunFrames(1);
            if (TheDrone()) return Time::StepCount() - before;
        }
        ADD_FAILURE() << "No drone was made.";
        return 0;
    }

    TestGame Game;
};

TEST_F(Drone, AppearsAtItsFirstPointOrAsFarAlongAsTheOthersSeeIt) {
    for (const std::uint32_t elapsed : {0u, 50u}) {
        EXPECT_TRUE(Receive(Message("spawnDDrone", elapsed)));
        const std::uint64_t later = StepsUntilMade();
        // The flight takes its first step at once, and the catch-up one step for each elapsed.
        const float flown = DonationDrone::StepDistance * static_cast<float>(1 + elapsed + later);
        // With 50 elapsed and one later step, the drone is 52 step distances east of x -4.
        EXPECT_NEAR(TheDrone()->Position().x, -4 + flown, 1e-4f) << elapsed;
        EXPECT_NEAR(TheDrone()->Position().y, 1, 1e-6f);
        // The drone must go before the next round, since a spawn message is ignored while one is
        // flying.
        TheDrone()->DestroyObject();
        Game.RunFrames(1);
    }
}

TEST_F(Drone, OneDroneFliesWhateverTheRoomSaysWhileItLoads) {
    EXPECT_TRUE(Receive(Message("spawnDDrone", 0u)));
    EXPECT_TRUE(Receive(Message("spawnDDrone", 0u))) << "Consumed, and ignored.";
    StepsUntilMade();
    Game.RunFrames(5);
    EXPECT_EQ(Object::FindAllOfType<DonationDrone>().size(), 1u);
    // The earlier repeat came while the drone was loading; this one comes while it flies.
    EXPECT_TRUE(Receive(Message("spawnDDrone", 0u)));
    Game.RunFrames(5);
    EXPECT_EQ(Object::FindAllOfType<DonationDrone>().size(), 1u);
}

TEST_F(Drone, VisitsItsPointsInOrderThenRisesOutOfSight) {
    EXPECT_TRUE(Receive(Message("spawnDDrone", 0u)));
    StepsUntilMade();
    const Ref<DonationDrone> drone = TheDrone();
    // The index moves on when a point is reached, so 2 is seen at the second point. After the last
    // point the drone returns to the start, (0, 1, 0), and the index becomes 4.
    const std::pair<std::uint8_t, Vec3> stops[] = {{2, {-1, 1, 0}}, {3, {0, 1.5f, 0}}, {4, {0, 1, 0}}};
    for (const auto& [index, where] : stops) {
        ASSERT_TRUE(Game.RunUntil([&] { return drone->NextLocationIndex == index; }, 5));
        EXPECT_LT(Distance(drone->Position(), where), 0.05f) << int(index);
    }
    float highest = 0;
    EXPECT_TRUE(Game.RunUntil(
        [&] {
            // The handle turns false when the drone is destroyed, so this keeps the last height
            // seen before that.
            if (drone) highest = drone->Position().y;
            return !drone;
        },
        60));
    EXPECT_GT(highest, 3.0f) << "It rose until the camera lost it.";
}

TEST_F(Drone, ALateComerWhoseFlightIsOverSeesNoDrone) {
    EXPECT_TRUE(Receive(Message("spawnDDrone", 1000000u)));
    Game.RunFrames(10);
    EXPECT_FALSE(TheDrone());
}

TEST_F(Drone, DropsEachItemTheRoomGivesWithAPop) {
    EXPECT_FALSE(Receive(Message("iFromDrone", std::string("drop 1"), std::string("apple"), 0.f, 1.f, 0.f)))
        << "With no drone it waits for one.";
    EXPECT_TRUE(Receive(Message("spawnDDrone", 0u)));
    StepsUntilMade();
    EXPECT_TRUE(Receive(Message("iFromDrone", std::string("drop 2"), std::string("bread"), 1.f, 2.f, 0.f)));
    const Ref<Object> made = Object::Find("drop 2");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Require<ItemDrop>()->ItemType(), "bread");
    // The item starts 0.6 below the drone, near y 0.4, and not at the height of 2 in the message.
    EXPECT_NEAR(made->Position().y, TheDrone()->Position().y - 0.6f, 0.05f);
    EXPECT_GT(TheDrone()->Scale().x, 1.1f) << "It swells, and shrinks back.";
    Game.RunSeconds(0.5);
    EXPECT_NEAR(TheDrone()->Scale().x, 1, 1e-3f);
}

}  // namespace
}  // namespace vh::test
