/*
 * Checks at which hours a portal counts as open and where an arrival is put down. The hours are
 * tested through a function of plain numbers; the arrivals build portals from markup in a test
 * game, move a traveller with SpawnFromLowestPortal and read back its position and velocity.
 */
#include "world/areas/portal.h"

#include "engine/physics/rigid_body.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

TEST(Portal, OpensOnlyWithinItsHours) {
    struct Case {
        float Open, Close, Hour;
        bool IsOpen;
    };
    // Both bounds are exclusive: 8 to 18 is shut at 8 and at 18, open a minute past 8. A zero at
    // either end lifts the limit, so 0 to 5 is open at 23. A span over midnight does not wrap.
    for (const Case& each : {Case{8, 18, 8, false},
                             {8, 18, 18, false},
                             {8, 18, 8 + 1.0f / 60, true},
                             {0, 5, 23, true},
                             {8, 0, 3, true},
                             {20, 4, 22, false}}) {
        EXPECT_EQ(Portal::IsOpenAt(each.Open, each.Close, each.Hour), each.IsOpen) << each.Open << " " << each.Hour;
    }
}

TEST(Portal, ArrivalsStandInFrontOfThePortalToTheLowestArea) {
    TestGame game;
    game.AddContent(R"(<Object name="Test Portal" tag="Portal" rotation="0 180 0">
        <Parameters to="0" extra="0"/>
        <SphereCollider IsTrigger="true" Radius="0.9"/><Portal My_AreaTo="${to}" ExtraSpawnDistance="${extra}"/>
      </Object>)");
    game.Make(R"(<Object name="to 3" extends="Test Portal" to="3" position="10 0 0"/>)");
    game.Make(R"(<Object name="to 1" extends="Test Portal" to="1" position="20 0 5"/>)");
    // This ties with the portal at x 20 for the lowest area, and the test expects this later one
    // to win.
    game.Make(R"(<Object name="to 1 too" extends="Test Portal" to="1" position="30 0 5" extra="1"/>)");
    game.Make(R"(<Object name="to 2" extends="Test Portal" to="2" position="40 0 0"/>)");
    const auto traveller = game.Make(R"(<Object name="Ada"><RigidBody UseGravity="false"/></Object>)");
    traveller->Get<RigidBody>()->SetVelocity({3, 0, 0});
    Portal::SpawnFromLowestPortal(*traveller);
    EXPECT_NEAR(traveller->Position().x, 30, 1e-4);
    // The radius 0.9, a further 1.5 and this portal's extra 1 make 3.4, so z ends at 1.6.
    EXPECT_NEAR(traveller->Position().z, 5 - (0.9 + 1.5 + 1), 1e-4) << "In front, toward the viewer.";
    EXPECT_EQ(traveller->Get<RigidBody>()->Velocity(), Vec3(0));
}

TEST(Portal, WithNoPortalTheTravellerStaysPut) {
    TestGame game;
    const auto traveller = game.Make(R"(<Object name="Ada" position="1 2 3"/>)");
    Portal::SpawnFromLowestPortal(*traveller);
    EXPECT_EQ(traveller->Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace vh::test
