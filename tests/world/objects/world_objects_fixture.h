/*
 * Sets up the common ground for the object tests: a field with a camera, two players and a joined
 * room. Only Ada carries a network service, which makes her the local player, while Bob stands for
 * someone playing elsewhere. What her service sends is gathered in a list, and tests usually move
 * a body with MoveTo and then empty the list with TakeSent.
 */
#pragma once

#include "backend/backend_fixture.h"
#include "backend/message.h"
#include "engine/physics/rigid_body.h"
#include "session/network_service.h"

namespace vh::test {

// Objects made from these templates carry "(Clone)" after their name, and the tests find them by
// that.
inline constexpr std::string_view ObjectsArena = R"(<Bundle>
  <Scene name="Field"/>
  <Object name="Test Flames">
    <ParticleSystem Loop="true" Rate="1"/>
    <Object name="smoke"><ParticleSystem Loop="true" Rate="1"/></Object>
    <Object name="glow"><Light/></Object>
  </Object>
  <Object name="Test Spark"><DestroyAfterTime TimeToDestroy="1"/></Object>
  <Object name="Test Number"><WorldText/></Object>
</Bundle>)";

/// Ada plays at this client and Bob at another, in front of a camera; the room is the test's.
struct WorldObjectsFixture : BackendFixture {
    WorldObjectsFixture() {
        // The content must be added before the scene is loaded, since the scene is part of it.
        Game.AddContent(std::string(ObjectsArena));
        Game.LoadScene("Field");
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        Ada = MakePlayer("Ada", "<NetworkService/>", {-3, 0, 0});
        Bob = MakePlayer("Bob", "", {3, 0, 0});
        Game.RunFrames();
        SignInAndJoin(*Network());
        // Listening starts only after joining, so the messages of signing in do not show up in the
        // first TakeSent.
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }

    Ref<Object> MakePlayer(std::string_view name, std::string_view extra, Vec3 at) {
        const Ref<Object> made = Game.Make(fmt::format(R"(<Object name="{}" tag="Player">
              <PlayerStatsEquips/><RigidBody UseGravity="false"/><CapsuleCollider/>{}
              <FlammableObject ServerOnly="true" Fire_template="Test Flames"/>
              <Object name="weapon1"><SphereCollider IsTrigger="true" Radius="0.2"/><WeaponOfPlayer/></Object>
              <Object name="weapon2"><SphereCollider IsTrigger="true" Radius="0.2"/><WeaponOfPlayer IsPrimary="false"/></Object>
            </Object>)",
                                                       name, extra));
        made->SetPosition(at);
        // Both players are kept so that a test may load another scene without losing them.
        made->KeepAcrossScenes();
        return made;
    }
    Ref<NetworkService> Network() const { return Ada->Get<NetworkService>(); }
    /// Takes a body to a place and lets physics see it there.
    void MoveTo(const Ref<Object>& body, Vec3 where) {
        // The body jumps to its place, and contacts are noticed only in the steps that follow.
        body->SetPosition(where);
        Game.RunSteps(2);
    }
    /// What was sent since the last call.
    std::vector<Message> TakeSent() { return std::exchange(Sent, {}); }

    Ref<Object> Ada, Bob;
    std::vector<Message> Sent;
};

}  // namespace vh::test
