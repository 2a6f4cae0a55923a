/*
 * Gives warriors a controller and drives their rage through the room's "rage" and "rageEnd"
 * messages, then checks the aura and the walking speed that result. The controller answers only to
 * messages that name its own warrior. Levels are received before the rage starts, and the aura's
 * particles, light and electric effect are then compared with them.
 */
#include "combat/warrior/warrior_controller.h"

#include "combat/warrior/rage_handler.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "player/movement/basic_walk_mover.h"
#include "player/player_fixture.h"
#include "support/paths.h"

namespace vh::test {
namespace {

/// Ann is another client's warrior; the room tells this client of her rage.
struct Warrior : PlayerFixture {
    Warrior() {
        Warriors = Player->TheObject()->Add<WarriorController>();
        // The controller is added by code, so its aura template has to be given by hand before a
        // rage can show one.
        Warriors->RageAura_template = Assets::Get<Template>("Rage Aura");
        Game.RunFrames();
    }
    std::vector<Ref<Object>> Auras() const { return Object::FindAllNamed("Rage Aura(Clone)"); }

    Ref<WarriorController> Warriors;
};

TEST_F(Warrior, TheRoomStartsAndEndsTheRageOfItsWarriorOnly) {
    // Each message adds one level, which makes three of rage and two of pure rage.
    for (const char* skill : {"rage", "rage", "rage", "pure rage", "pure rage"}) Receive("skillUp", "Ann", skill);
    // A direct call and two "rage" messages must together leave a single aura.
    Warriors->ActivateRage();
    EXPECT_FALSE(Receive("rage", "Bob")) << "Another warrior's rage is left to his controller.";
    EXPECT_TRUE(Receive("rage", "Ann"));
    EXPECT_TRUE(Receive("rage", "Ann")) << "A second one is taken and changes nothing.";
    Game.RunFrames();
    ASSERT_EQ(Auras().size(), 1u);
    EXPECT_TRUE(Warriors->InRage());
    EXPECT_EQ(Auras()[0]->Parent(), Player->TheObject());
    // The camera is there for the picture. The 0.8 seconds let the embers spread before it is
    // taken.
    Game.Make(R"(<Object name="camera" position="0 -0.5 -5"><Camera/></Object>)");
    Game.RunSeconds(0.8);
    Game.Screenshot(BuildFolder() / "warrior_rage_aura.png");

    // A negative x scale turns the player around, and the aura has to take over the sign within
    // the next frames.
    Player->SetScaleX(-1);
    Game.RunFrames();
    EXPECT_EQ(Auras()[0]->Scale().x, -1) << "The aura turns with her.";

    EXPECT_FALSE(Receive("rageEnd", "Bob"));
    EXPECT_TRUE(Receive("rageEnd", "Ann"));
    Game.RunFrames();
    EXPECT_TRUE(Auras().empty());
    EXPECT_FALSE(Warriors->InRage());
}

TEST_F(Warrior, TheAuraGrowsWithTheRageSkills) {
    struct Case {
        std::uint32_t Rage, Blind, Cautious, Pure;
        int Particles;
        float Size, Range;
        bool Electric;
    };
    // The template holds 60 particles of 0.18 to 0.3, a light of range 4 and intensity 1.5; "rage" has 5 levels.
    const Case cases[] = {
        {1, 0, 0, 0, 12, 0.18f, 3, false},
        {5, 2, 1, 0, 60, 0.48f, 7, false},
        {3, 0, 0, 2, 36, 0.18f, 4, true},
    };
    for (const Case& c : cases) {
        const Ref<PlayerStatsEquips> warrior = MakePlayer("Cid");
        const auto learn = [&](const char* skill, std::uint32_t levels) {
            for (std::uint32_t i = 0; i < levels; ++i) Receive("skillUp", "Cid", skill);
        };
        learn("rage", c.Rage), learn("blind rage", c.Blind), learn("cautious rage", c.Cautious);
        learn("pure rage", c.Pure);
        const Ref<WarriorController> controller = warrior->TheObject()->Add<WarriorController>();
        controller->RageAura_template = Assets::Get<Template>("Rage Aura");
        Receive("rage", "Cid");
        Game.RunFrames();
        // Read after the frames have run, so that the aura exists and has taken its values from
        // the skills.
        const Ref<RageHandler> aura = controller->ActiveAura;
        ASSERT_TRUE(aura);
        const Ref<ParticleSystem> embers = aura->Get<ParticleSystem>();
        const Ref<Light> glow = aura->FindInChildren<Light>();
        EXPECT_EQ(embers->MaxParticles, c.Particles);
        EXPECT_FLOAT_EQ(embers->Size.Min, c.Size);
        EXPECT_FLOAT_EQ(glow->Range, c.Range);
        EXPECT_NEAR(aura->Position().y, warrior->Position().y - 1.5f, 1e-5);
        EXPECT_EQ(aura->ElectricEffect->IsActiveSelf(), c.Electric);
        // Only the case with pure rage has the electric effect. Its two levels also turn the light
        // and embers red and raise the intensity from the template's 1.5 to 3.5.
        if (c.Electric) {
            EXPECT_EQ(glow->Tint, Colors::Red);
            EXPECT_FLOAT_EQ(glow->Intensity, 3.5f);
            EXPECT_EQ(embers->StartColor, Colors::Red);
            EXPECT_NEAR(aura->ElectricEffect->Scale().x, 1.2f, 1e-5);
        }
        // The next case makes another Cid, and messages find a player by name, so this one must be
        // gone first.
        warrior->DestroyObject();
        Game.RunFrames();
    }
}

TEST_F(Warrior, PureRageSlowsHerOnlyWhileTheRageLasts) {
    const Ref<Object> cid = Game.Make(R"(<Object name="Cid"><RigidBody/><CapsuleCollider/>
        <BasicWalkMover MaxMoveVel="2"/><PlayerStatsEquips/><PlayerSpecialSkills/><WarriorController/></Object>)");
    cid->Get<WarriorController>()->RageAura_template = Assets::Get<Template>("Rage Aura");
    Game.RunFrames();
    cid->Get<PlayerStatsEquips>()->SetWeapon("twig");
    for (const char* skill : {"rage", "pure rage", "pure rage"}) Receive("skillUp", "Cid", skill);
    const Ref<BasicWalkMover> mover = cid->Get<BasicWalkMover>();
    EXPECT_FLOAT_EQ(mover->MaxMoveVel, 2);
    // No frame runs between the message and the check, so the speed has to change while the
    // message is handled. Two levels of pure rage take a fifth: 2 * 0.8 = 1.6, and the end of the
    // rage must bring back the full 2.
    Receive("rage", "Cid");
    EXPECT_FLOAT_EQ(mover->MaxMoveVel, 2 * (1 - 0.2f));
    Receive("rageEnd", "Cid");
    EXPECT_FLOAT_EQ(mover->MaxMoveVel, 2);
}

}  // namespace
}  // namespace vh::test
