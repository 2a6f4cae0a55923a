/*
 * Freezes and thaws a statue and checks the ice effect that stands for its state. Messages from
 * the room or direct calls start the ice, a copy of a looping particle template sized to the
 * statue's collider. Thawing lets the particles run out, and the statue counts as frozen until the
 * effect has gone.
 */
#include "world/freezing/freezable_object.h"

#include "backend/message.h"
#include "engine/particles/particle_system.h"
#include "session/network_service.h"
#include "support/heard_sounds.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// Game has to be declared before Network, whose initializer already makes an object in it.
struct Freezing : testing::Test {
    Freezing() {
        Game.AddContent(R"(<Bundle><Object name="Test Ice">
            <ParticleSystem Loop="true" Duration="0.5" Rate="10" Lifetime="0.2" Shape="Box" DestroyWhenDone="true"/>
            <Object name="glints"><ParticleSystem Loop="true" Duration="0.5" Rate="10" Lifetime="0.2"/></Object>
          </Object></Bundle>)");
        Statue = Game.Make(R"(<Object name="statue" position="2 0 0">
            <BoxCollider Size="1 2 1" Center="0 1 0"/><AudioSource/>
            <FreezableObject IceEffect_template="Test Ice" Freeze_sound="freeze"/></Object>)");
        Game.RunFrames();
    }

    Ref<FreezableObject> Ice() const { return Statue->Get<FreezableObject>(); }
    // Finds the copies by the name they get when made from the template, so a second ice would be
    // counted too.
    std::vector<Ref<Object>> Effects() const { return Object::FindAllNamed("Test Ice(Clone)"); }

    TestGame Game;
    Ref<NetworkService> Network = Game.Make(R"(<Object name="Ada"><NetworkService/></Object>)")->Get<NetworkService>();
    Ref<Object> Statue;
};

TEST_F(Freezing, TheRoomFreezesItsOwnObjectOnceAndTheIceStaysOnIt) {
    const HeardSounds heard;
    EXPECT_FALSE(Ice()->OnServerMessage(Message("frozen", "other statue")));
    // A number where the name should be is refused like a stranger's name, without an error.
    EXPECT_FALSE(Ice()->OnServerMessage(Message("unfrozen", 3)));
    EXPECT_FALSE(Ice()->Frozen());

    Network->Dispatch(Message("frozen", "statue"));
    EXPECT_TRUE(Ice()->OnServerMessage(Message("frozen", "statue")));
    ASSERT_EQ(Effects().size(), 1u) << "Frozen twice is one ice.";
    EXPECT_TRUE(Ice()->Frozen());
    EXPECT_EQ(heard.Count("freeze"), 1);
    const Ref<Object> effect = Effects().front();
    // The collider's centre is added to the statue's place: (2, 0, 0) + (0, 1, 0). The emitting
    // box takes the collider's size.
    EXPECT_EQ(effect->Position(), Vec3(2, 1, 0)) << "At the middle of the body.";
    EXPECT_EQ(effect->Get<ParticleSystem>()->ShapeScale, Vec3(1, 2, 1));

    Statue->SetPosition({5, 0, 0});
    Game.RunSteps(1);
    EXPECT_EQ(effect->Position(), Vec3(5, 1, 0));
    EXPECT_EQ(effect->Parent(), nullptr) << "It follows without turning or mirroring with the body.";
    Statue->DestroyObject();
    Game.RunFrames();
    EXPECT_FALSE(effect);
}

TEST_F(Freezing, ThawingIceStaysFrozenUntilItDiesOutAndFreezingAgainKeepsIt) {
    Ice()->Freeze();
    const Ref<Object> effect = Ice()->IceEffect;
    Ice()->Unfreeze();
    Game.RunSeconds(0.1);
    EXPECT_TRUE(Ice()->Frozen()) << "Still thawing.";
    Ice()->Freeze();
    // The ice kept its object, and the particle systems below it have to loop again as well, not
    // just the one on top.
    EXPECT_TRUE(effect->Child("glints")->Get<ParticleSystem>()->Loop);
    // Longer than the 0.5 of a cycle and the 0.2 of a particle's life together, so ice that was
    // still thawing would be gone by now.
    Game.RunSeconds(2);
    EXPECT_TRUE(Ice()->Frozen()) << "Frozen again, it no longer dies out.";
    EXPECT_EQ(Effects().size(), 1u);

    Ice()->Unfreeze();
    Game.RunSeconds(1.5);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(Ice()->Frozen());
    Ice()->Unfreeze();
    EXPECT_TRUE(Effects().empty()) << "Thawing what is not frozen changes nothing.";
}

}  // namespace
}  // namespace vh::test
