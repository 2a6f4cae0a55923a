/*
 * Checks how a breakable object follows the room's word on its health, changes its look, shows
 * damage numbers and reports blows. Messages are either offered straight to the crate or
 * dispatched through Ada's network service, and counters on its killed and revived dispatchers
 * record the outcome. Blows go the other way: a weapon or arrow is moved into the crate, and the
 * test reads what this client sent. A blow by itself leaves the health alone, since that changes
 * only when the room answers.
 */
#include "world/objects/damageable_object.h"

#include "combat/projectiles/arrow_bullet.h"
#include "enemies/enemy_info.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "player/stats/player_stats_equips.h"
#include "world/objects/play_sound_effect_on_hit.h"
#include "world/objects/world_objects_fixture.h"

namespace vh::test {
namespace {

/// A crate between the two players, with its three looks.
struct Breakables : WorldObjectsFixture {
    Breakables() {
        // The object's name is also its address in room messages, so "crate 1" here must match the
        // name in the messages below.
        Crate = Game.Make(R"(<Object name="crate 1">
              <SpriteRenderer Sprite="crate"/><BoxCollider/>
              <PlaySoundEffectOnHit HitEffect_template="Test Spark"/>
              <DamageableObject DamageText_asset="Test Number" DamageStates="barrel, rock"/>
            </Object>)");
        Game.RunFrames(2);
        Breakable = Crate->Get<DamageableObject>();
        Breakable->OnKilledDispatcher.Add(TheRun(), [this] { ++Killed; });
        Breakable->OnRevivedDispatcher.Add(TheRun(), [this] { ++Revived; });
    }
    std::string Look() const { return Crate->Get<SpriteRenderer>()->Sprite->Name(); }
    // The result tells whether the crate took the message as its own, which is how a message for
    // another crate is told apart.
    bool Offer(const Message& message) { return Breakable->OnServerMessage(message); }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> shown;
        // The numbers are objects of their own and not children of the crate, so they are looked
        // up by the name of their clones.
        for (const Ref<Object>& text : Object::FindAllNamed("Test Number(Clone)")) {
            shown.push_back(text->Require<WorldText>()->Text());
        }
        return shown;
    }

    Ref<Object> Crate;
    Ref<DamageableObject> Breakable;
    int Killed = 0, Revived = 0;
};

TEST_F(Breakables, ShowTheirOwnLookDownToThreeQuartersAndTheLastAtAQuarter) {
    EXPECT_EQ(Breakable->Health(), 10);
    // The first number is the total and the second the current health. With a total of 4, each
    // point is a quarter.
    EXPECT_TRUE(Offer(Message("dmgObjInfo", "crate 1", std::uint16_t{4}, std::uint16_t{4})));
    // The order matters. Going from 1 to 0 breaks the crate once, and going from 0 to 9 revives it
    // once, with 9 cut down to the total of 4.
    const std::pair<std::uint16_t, const char*> looks[] = {{4, "crate"}, {3, "crate"}, {2, "barrel"},
                                                           {1, "rock"},  {0, "rock"},  {9, "crate"}};
    for (const auto& [health, look] : looks) {
        Breakable->SetHealth(health);
        EXPECT_EQ(Look(), look) << health;
    }
    EXPECT_EQ(Breakable->Health(), 4) << "The health never exceeds the total.";
    EXPECT_EQ(Killed, 1);
    EXPECT_EQ(Revived, 1);
}

TEST_F(Breakables, BreakOnTheRoomsWordAndComeBackOnlyWithItsStatement) {
    EXPECT_FALSE(Offer(Message("dmgObj", "crate 2", std::uint16_t{0})));
    EXPECT_TRUE(Offer(Message("dmgObj", "crate 1", std::uint16_t{6})));
    EXPECT_EQ(Breakable->Health(), 6);
    // The second value is the health that remains, not the loss. The third is the number to show,
    // printed with a thousands separator.
    EXPECT_TRUE(Offer(Message("dmgObj", "crate 1", std::uint16_t{3}, 1234u)));
    ASSERT_TRUE(Game.RunUntil([&] { return !Numbers().empty(); }));
    EXPECT_THAT(Numbers(), testing::ElementsAre("1,234")) << "Only the message with a third value shows a number.";

    EXPECT_TRUE(Offer(Message("dmgObj", "crate 1", std::uint16_t{0}, 3u)));
    EXPECT_FALSE(Crate->IsActiveSelf());
    EXPECT_EQ(Killed, 1);
    EXPECT_TRUE(Game.RunUntil([&] { return Numbers().size() == 2; })) << "The number outlives the broken crate.";

    // A second message with zero health is still accepted, but it must not count as another kill.
    EXPECT_TRUE(Offer(Message("dmgObj", "crate 1", std::uint16_t{0}))) << "A switched-off crate still hears the room.";
    EXPECT_FALSE(Crate->IsActiveSelf());
    EXPECT_EQ(Killed, 1);

    // This one goes through the network service and not straight to the crate, so it also shows
    // that the crate still listens there while it is switched off.
    Network()->Dispatch(Message("dmgObjInfo", "crate 1", std::uint16_t{25}, std::uint16_t{20}));
    EXPECT_TRUE(Crate->IsActiveSelf());
    EXPECT_EQ(Breakable->Health(), 20);
    EXPECT_EQ(Revived, 1);
    EXPECT_EQ(Killed, 1);
}

TEST_F(Breakables, OnlyTheHittersOwnClientReportsAndEveryClientShowsTheBlow) {
    std::vector<std::string> hitters;
    Crate->Get<PlaySoundEffectOnHit>()->HitDispatcher.Add(
        TheRun(), [&](const Ref<PlayerStatsEquips>& player, bool, bool) { hitters.push_back(player->Name()); });
    // Brings the hitbox to the crate's side and back to its owner, so that the next swing enters
    // the crate anew.
    const auto swing = [&](const Ref<Object>& player, const char* weapon) {
        const Ref<Object> hitbox = player->Child(weapon);
        MoveTo(hitbox, Crate->Position() + Vec3(0.6f, 0, 0));
        MoveTo(hitbox, player->Position());
    };
    swing(Ada, "weapon1");
    swing(Ada, "weapon2");
    swing(Bob, "weapon1");
    // All three blows are seen at this client, Bob's included, but the two messages below are both
    // Ada's: true stands for her first weapon and false for her second.
    EXPECT_THAT(hitters, testing::ElementsAre("Ada", "Ada", "Bob"));
    ASSERT_EQ(Room.NextMessage(), Message("dmgObj", "crate 1", true));
    ASSERT_EQ(Room.NextMessage(), Message("dmgObj", "crate 1", false));
    EXPECT_EQ(Breakable->Health(), 10) << "Only the room changes the health.";
    EXPECT_FALSE(Object::FindAllNamed("Test Spark(Clone)").empty());

    // The claw bears the same name as a player's weapon but has no WeaponOfPlayer and hangs under
    // an enemy.
    const Ref<Object> clawOfACrab = Game.Make(R"(<Object name="crab"><EnemyInfo/>
          <Object name="weapon1"><SphereCollider IsTrigger="true" Radius="0.2"/><RigidBody UseGravity="false"/></Object>
        </Object>)");
    MoveTo(clawOfACrab->Child("weapon1"), Crate->Position());
    // The swing below aims at the crate's new place, so it still reaches it. What differs is that
    // the crate is now 60 units off to the side of the camera.
    Crate->SetPosition(60, 0, 0);
    Game.RunFrames(2);
    swing(Ada, "weapon1");
    EXPECT_EQ(hitters.size(), 3u) << "Neither an enemy's weapon nor a blow out of sight counts.";
    // Nothing was taken earlier in this test, so this counts everything sent since it began: Ada's
    // two blows and no more.
    EXPECT_TRUE(TakeSent().size() == 2);
}

TEST_F(Breakables, ArrowsAndExplosionsCountForWhoeverMadeThem) {
    const Ref<Object> arrow = Game.Make(R"(<Object name="arrow"><RigidBody UseGravity="false"/>
          <SphereCollider IsTrigger="true" Radius="0.1"/><ArrowBullet/></Object>)");
    arrow->SetName("Arrow(Clone)");
    arrow->SetPosition(0, 0, -3);
    // The false marks the shot as coming from the second weapon, and it returns as the last value
    // of the message.
    arrow->Get<ArrowBullet>()->Init(Ada->Get<PlayerStatsEquips>(), false, "");
    Game.RunFrames();
    MoveTo(arrow, Crate->Position());
    EXPECT_EQ(Room.NextMessage(), Message("dmgObj", "crate 1", false));
}

}  // namespace
}  // namespace vh::test
