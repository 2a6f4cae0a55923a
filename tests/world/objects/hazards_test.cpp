/*
 * Checks two kinds of hazard that report harm to the local player: objects that hurt on touch and
 * regions that poison at intervals. Each test walks Bob in first to show that another client's
 * player causes no message, then Ada, and compares what was sent.
 */
#include "engine/base/log.h"
#include "world/objects/damage_on_contact.h"
#include "world/objects/poison_damage_region.h"
#include "world/objects/world_objects_fixture.h"

namespace vh::test {
namespace {

using Hazards = WorldObjectsFixture;

TEST_F(Hazards, ThornsAndWiresHurtOnlyTheLocalPlayer) {
    Game.Make(R"(<Object name="thorns" position="0 0 4"><BoxCollider/><DamageOnContact Power="3"/></Object>)");
    // A power of 70000 does not fit in sixteen bits, so the expected message shows that the full
    // value is sent.
    Game.Make(R"(<Object name="wire" position="0 0 8"><BoxCollider/><DamageOnContact Power="70000" DmgType="ELECTRIC"/>
                 </Object>)");
    MoveTo(Bob, {0, 0, 4.9f});
    MoveTo(Ada, {0, 0, 3.1f});
    MoveTo(Ada, {0, 0, 7.1f});
    // The last byte is the kind of damage: 0 for the thorns, which name none, and 3 for ELECTRIC.
    EXPECT_THAT(TakeSent(), testing::ElementsAre(Message("envDmg", 3u, std::uint8_t{0}),
                                                 Message("envDmg", 70000u, std::uint8_t{3})));

    std::vector<std::string> warnings;
    {
        // The sink lives only inside this block, so it gathers just the warnings logged while the
        // object is made.
        const LogSink sink([&](const LogEntry& entry) { warnings.push_back(entry.Text); });
        Game.Make(R"(<Object><BoxCollider/><DamageOnContact DmgType="POISON"/></Object>)");
    }
    EXPECT_THAT(warnings, testing::Contains("POISON has not been implemented yet."));
}

TEST_F(Hazards, APoisonRegionReportsTheLocalPlayerOnceAnInterval) {
    Game.Make(R"(<Object name="marsh" position="0 0 4">
          <BoxCollider IsTrigger="true" Size="6 2 2"/><PoisonDamageRegion DamageInterval="1" Damage="2"/></Object>)");
    MoveTo(Bob, {1, 0, 4});
    Game.RunSeconds(0.5);
    EXPECT_TRUE(TakeSent().empty()) << "Bob does not use up Ada's interval.";
    MoveTo(Ada, {-1, 0, 4});
    // Ada is reported on entering and again after one and two seconds, which makes three messages
    // within 2.1 seconds.
    Game.RunSeconds(2.1);
    EXPECT_THAT(TakeSent(), testing::ElementsAre(Message("pPois", std::uint16_t{2}), Message("pPois", std::uint16_t{2}),
                                                 Message("pPois", std::uint16_t{2})));

    const Ref<Object> bog = Game.Make(R"(<Object name="bog" position="0 0 8">
          <BoxCollider IsTrigger="true" Size="6 2 2"/><PoisonDamageRegion EnemyDamageName="toad" Damage="5"/></Object>)");
    // A region that names an enemy drops its own damage of 5 and sends the name in place of a
    // number.
    EXPECT_EQ(bog->Get<PoisonDamageRegion>()->Damage, 0);
    MoveTo(Ada, {-1, 0, 8});
    EXPECT_THAT(TakeSent(), testing::ElementsAre(Message("pPois", "toad")));
}

}  // namespace
}  // namespace vh::test
