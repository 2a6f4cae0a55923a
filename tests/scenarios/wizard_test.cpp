#include "combat/wizard/force_field.h"
#include "combat/wizard/magic_breathe.h"
#include "combat/wizard/storm_cloud.h"
#include "core/stats/all_skills.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "localserver/families/vitals.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

/// What the wizard's skills leave in the world while they last.
constexpr const char* SkillObjects[] = {"Wizard Charge Portal(Clone)", "Storm Cloud(Clone)", "Magic Breathe(Clone)",
                                        "Force Field(Clone)",          "Orb Field(Clone)",   "Fire Orb Field(Clone)",
                                        "Electric Field(Clone)"};

std::size_t LeftInTheScene() {
    std::size_t left = 0;
    for (const char* name : SkillObjects) left += Object::FindAllNamed(name).size();
    return left;
}

/// A wizard with every skill in the enemies' proving grounds.
struct WizardGrounds : ProvingGrounds {
    WizardGrounds() {
        Server.AddCharacter("Ada", WeaponStat::ClassType::Wizard);
        for (const char* skill : {"storm cloud", "wicked cloud", "poison cloud", "healing cloud", "storm breathe",
                                  "protection field", "defensive field", "healing field", "attack field", "orb field",
                                  "fire field", "electric field", "magic breathe"})
            Server.Teach("Ada", skill);
        // The middle one of three portals flies straight ahead.
        Server.Teach("Ada", "crucial mp", 2);
        Server.Run([](server::World& world) {
            const server::Character ada = world.Rows.Get<server::Character>("Ada");
            ada.TotalMP.Set(300);
            ada.MP.Set(300);
            // The proving grounds' creatures bite back while she waits for each skill to end.
            ada.BaseTotalHealth.Set(100000);
            ada.Health.Set(100000);
        });
        Enter({-6, 1.5f, 6});
        EXPECT_TRUE(Game.WaitUntil([&] { return Player->Get<PlayerSpecialSkills>()->StoredRowLoaded(); }));
    }

    /// Holds it still in front of her, where her skills reach it.
    void StandBefore(const Ref<EnemyInfo>& enemy) {
        enemy->Get<RigidBody>()->IsKinematic = true;
        // Near enough that the orbs that circle her pass through it.
        enemy->SetPosition({-10.1f, 1.3f, 4});
        PlaceHer();
        AimAt(enemy);
    }
    /// Before the creature, facing it.
    void PlaceHer() {
        Player->SetPosition({-11, 1.2f, 4});
        Player->SetScaleX(1);
        Game.RunSeconds(0.5);
    }
    /// Her breath and portals aim at the pointer, wherever the camera has come to rest.
    void AimAt(const Ref<EnemyInfo>& enemy) {
        Game.MoveMouse(Camera::Main()->WorldToScreenPoint(enemy->Position()));
        Game.RunFrames(2);
    }
    /// The hits on enemies that she reported with that skill ("" for a plain one).
    std::size_t HitsBy(const std::string& skill) const {
        std::size_t hits = 0;
        for (const Message& report : Server.Received("dmgE", "Ada")) {
            if (report.GetString(5, "") == skill) ++hits;
        }
        return hits;
    }
};

TEST_F(WizardGrounds, EachSkillCastAtAnEnemyIsReportedAndPaidForAndLeavesNothingBehind) {
    struct Case {
        const char* Name;
        Control Key;
        double Hold;
        /// What its hits are reported as, and which skill's cost it pays (0 for none).
        std::vector<std::string> Hits;
        std::uint8_t Slot;
    };
    const Case cases[] = {
        {"basic attack", Control::C, 0.4, {""}, 0},
        {"storm cloud", Control::B, 0.1, {"storm cloud", "wicked cloud"}, 1},
        // Whether an orb meets the creature as they circle depends on where it stands; the shocks reach it surely.
        {"protection field", Control::N, 0.1, {"electric field"}, 2},
        {"magic breathe", Control::M, 2.5, {"magic breathe"}, 3},
    };
    for (const Case& c : cases) {
        // The one before is worn down by now, and may have fallen.
        const Ref<EnemyInfo> target = FirstOfKind("claystone");
        ASSERT_TRUE(target);
        StandBefore(target);
        const std::size_t manaBefore = Server.Received("useMP", "Ada").size();
        Game.MakeCurrent();
        // A creature may have knocked her down meanwhile; she casts once she is up again.
        EXPECT_TRUE(Game.WaitUntil([&] {
            const AnimatorState state = Player->Get<Animator>()->State();
            return !state.Is("Falling") && !state.Is("Getting Up");
        }));
        Game.Hold(c.Key, c.Hold);
        for (const std::string& skill : c.Hits) {
            ASSERT_TRUE(Game.WaitUntil([&] { return HitsBy(skill) > 0; }, 20))
                << c.Name << ": no hit as \"" << skill << "\" in " << testing::PrintToString(Server.Received("dmgE"))
                << ", with " << Server.Received("fField").size() << " fields and the state "
                << Player->Get<Animator>()->State().Name << " at " << Player->Get<PlayerStatsEquips>()->MP() << " MP";
        }
        Game.Screenshot(BuildFolder() / fmt::format("wizard_{}.png", c.Name));
        const std::vector<Message> mana = Server.Received("useMP", "Ada");
        if (c.Slot != 0) {
            // The skill's own cost and that of every variant learnt.
            std::uint32_t cost = 0;
            Player->Get<PlayerSpecialSkills>()->CanUseWeaponClassSkill(c.Slot, cost, false);
            EXPECT_GT(cost, AllSkills::GetSkill(c.Name).MP - 1);
            ASSERT_GT(mana.size(), manaBefore) << c.Name;
            EXPECT_EQ(mana[manaBefore], Message("useMP", cost)) << c.Name;
        }
        for (const Message& hit : Server.Received("dmgE", "Ada")) {
            const auto types = hit.PropertyDataTypes();
            ASSERT_GE(types.size(), 5u);
            EXPECT_EQ(types[0], Message::MessageDataType::STRING);
            EXPECT_EQ(types[4], Message::MessageDataType::BOOL);
        }
        // Whatever the skill made is gone once it is over.
        EXPECT_TRUE(Game.WaitUntil([] { return LeftInTheScene() == 0; }, 40)) << c.Name;
    }
    const std::vector<Message> fields = Server.Received("fField", "Ada");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].Count(), 0u);
    for (const Message& aim : Server.Received("mPos", "Ada")) {
        EXPECT_EQ(aim.PropertyDataTypes(), std::vector<Message::MessageDataType>(6, Message::MessageDataType::FLOAT));
    }
}

TEST_F(WizardGrounds, AWizardWhoSwapsDiesOrLeavesInTheMiddleOfASkillCausesNoError) {
    const Ref<EnemyInfo> target = FirstOfKind("claystone");
    ASSERT_TRUE(target);
    StandBefore(target);
    // A cloud and a field, and the breath going: then the weapon changes.
    Game.Tap(Control::B);
    Game.RunSeconds(1.2);
    Game.Tap(Control::N);
    ASSERT_TRUE(Game.WaitUntil([] { return !Object::FindAllNamed("Force Field(Clone)").empty(); }));
    Game.Press(Control::M);
    ASSERT_TRUE(Game.WaitUntil([] { return !MagicBreathe::AllBreathes().empty(); }));
    ASSERT_FALSE(StormCloud::AllClouds().empty());
    Game.Screenshot(BuildFolder() / "wizard_all_at_once.png");
    Player->Get<PlayerStatsEquips>()->SetWeapon("acorn wand");
    Game.RunSeconds(0.3);
    EXPECT_TRUE(StormCloud::AllClouds().empty()) << "A weapon change ends the cloud.";
    Game.Release(Control::M);

    // The room ends the field on its own clock, even after she has died.
    Server.With("Ada", [](server::Player& ada) { server::Damage(ada, 100000000); });
    ASSERT_TRUE(Game.WaitUntil([&] { return Player->Get<PlayerStatsEquips>()->Health() == 0; }));
    EXPECT_TRUE(Game.WaitUntil([] { return LeftInTheScene() == 0; }, 40));

    // And she leaves while the portals fly.
    Server.With("Ada", [](server::Player& ada) { server::StoreHealth(ada, 100); });
    Player->Get<PlayerStatsEquips>()->Revive();
    Game.RunSeconds(0.5);
    Game.Press(Control::C);
    ASSERT_TRUE(Game.WaitUntil([] { return !Object::FindAllNamed("Wizard Charge Portal(Clone)").empty(); }));
    Player->DestroyObject();
    Game.RunSeconds(0.5);
    Game.Release(Control::C);
    EXPECT_EQ(LeftInTheScene(), 0u);
}

TEST_F(WizardGrounds, AFieldGoesAlongToTheNextAreaAndTheRoomStillEndsItThere) {
    const Ref<EnemyInfo> target = FirstOfKind("claystone");
    ASSERT_TRUE(target);
    StandBefore(target);
    Game.Tap(Control::N);
    ASSERT_TRUE(Game.WaitUntil([] { return !Object::FindAllNamed("Electric Field(Clone)").empty(); }))
        << Server.Received("fField", "Ada").size() << " fields asked for, in the state "
        << Player->Get<Animator>()->State().Name;
    Game.Tap(Control::B);
    Game.RunSeconds(1.2);
    AimAt(target);
    Game.Press(Control::M);
    ASSERT_TRUE(Game.WaitUntil([] { return !MagicBreathe::AllBreathes().empty(); }));

    ASSERT_TRUE(ChangeArea(Game, 5));
    Game.Release(Control::M);
    Game.RunSeconds(0.5);
    EXPECT_EQ(Object::FindAllNamed("Force Field(Clone)").size(), 1u)
        << "The field came along; the cloud stayed behind.";
    EXPECT_EQ(Object::FindAllNamed("Electric Field(Clone)").size(), 1u);
    EXPECT_TRUE(StormCloud::AllClouds().empty());
    Game.Screenshot(BuildFolder() / "wizard_field_at_the_shrine.png");
    EXPECT_TRUE(Game.WaitUntil([] { return LeftInTheScene() == 0; }, 40)) << "The room's end reaches it here.";
}

TEST_F(WizardGrounds, AnotherPlayerSeesHerSkillsAndLeavesTheirReportsToHer) {
    Server.AddCharacter("Bob");
    Server.Run([](server::World& world) {
        const server::Character bob = world.Rows.Get<server::Character>("Bob");
        bob.BaseTotalHealth.Set(100000);
        bob.Health.Set(100000);
    });
    TestGame bobs;
    Server.Serve(bobs);
    bobs.MakeCurrent();
    bobs.LoadScene("Assets/Scenes/area90");
    bobs.Make(R"(<Object name="Bob" extends="Local Player" position="-12 1.5 7"><DirectStart/></Object>)")
        ->KeepAcrossScenes();
    ASSERT_TRUE(bobs.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
    ASSERT_TRUE(bobs.WaitUntil([] { return static_cast<bool>(Object::Find("Ada")); }));

    // A crab, calm and alone with her on her client: the grounds' kinds gather round the two of them and knock her
    // down as she breathes, and the breath does not start again while the button stays held.
    Game.MakeCurrent();
    const Ref<EnemyInfo> crab = FirstOfKind("crab");
    ASSERT_TRUE(crab);
    AloneWith(crab);
    Calm(crab);
    // Held while she steps up to it, then free again: a body that code holds feels no trigger while it stands still.
    crab->Get<RigidBody>()->IsKinematic = true;
    crab->SetPosition({-10.25f, 1.3f, 4});
    PlaceHer();
    crab->Get<RigidBody>()->IsKinematic = false;
    AimAt(crab);
    Game.Press(Control::M);
    EXPECT_TRUE(Game.WaitUntil([&] { return HitsBy("magic breathe") > 0; }))
        << "her breath reached no creature, in the state " << Player->Get<Animator>()->State().Name;
    Game.Release(Control::M);

    // Bob sees her field, its orbs, her cloud and her breath.
    Game.RunSeconds(0.5);
    Game.Tap(Control::N);
    Game.RunSeconds(1);
    Game.Tap(Control::B);
    Game.RunSeconds(1.2);
    Game.Press(Control::M);
    const auto inBobs = [&](const char* name) {
        bobs.MakeCurrent();
        const bool seen = !Object::FindAllNamed(name).empty();
        Game.MakeCurrent();
        return seen;
    };
    for (const char* name : {"Force Field(Clone)", "Orb Field(Clone)", "Storm Cloud(Clone)", "Magic Breathe(Clone)"})
        EXPECT_TRUE(Game.WaitUntil([&] { return inBobs(name); })) << name << " is not seen by Bob.";
    EXPECT_FALSE(Server.Received("mPos", "Ada").empty()) << "With Bob there, she tells where she aims.";
    Game.Release(Control::M);
    bobs.MakeCurrent();
    bobs.Screenshot(BuildFolder() / "wizard_seen_by_another.png");
    for (const Message& report : Server.Received("dmgE", "Bob"))
        ADD_FAILURE() << "Bob reported " << testing::PrintToString(report);
}

}  // namespace
}  // namespace vh::test
