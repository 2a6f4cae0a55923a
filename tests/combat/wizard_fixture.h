/*
 * Sets up wizards for the field tests, with a connection to a pretend backend and room. The
 * constructor loads content and stats, builds the floor and the two wizards, signs in, joins area
 * 1 and then starts to record Ada's messages. Tests play the room's part with Receive and read the
 * replies with SentOf. Ada and Bob outlive scene changes, so a test may move to another arena
 * halfway.
 */
#pragma once

#include "backend/backend_fixture.h"
#include "combat/wizard/wizard_controller.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {

// Holds an area in peace, an area for fighting and a scene that is no area, along with the few
// animation states that the wizards' animator needs.
inline constexpr std::string_view WizardArenas = R"(<Bundle>
  <Scene name="area1"/><Scene name="area4"/><Scene name="Quiet Room"/>
  <StateMachine name="Wand">
    <State name="Standing"/><State name="Casting Hold"/><State name="Magic Breathing"/>
  </StateMachine>
</Bundle>)";

/// Ada plays a wizard at this client and Bob another at a client of his own, on a floor in the village (area 1);
/// area 4 is where players may fight. Every message that Ada's client sends is kept.
struct WizardFixture : BackendFixture {
    WizardFixture() {
        Game.AddContent(std::string(WizardArenas));
        AllStats::LoadAllStats();
        // The stats load in the background, and the wizards made below are given weapons, so the
        // load has to finish first.
        EXPECT_TRUE(Game.WaitUntil([] { return AllStats::AreAllStatsLoaded(); }));
        Game.LoadScene("area1");
        Floor();
        // Ada alone gets a NetworkService, which makes her the local player and the one that
        // Network() asks.
        Ada = MakeWizard("Ada", "<NetworkService/>");
        Bob = MakeWizard("Bob", "");
        Game.RunFrames();
        Caught<Ref<Client>> client;
        Network()->ConnectToBackend(client, {});
        // The two answers are queued for the sign-in, tokens first, and client.Next then waits for
        // its result.
        Web.Answer(200, Tokens);
        Web.Answer(200, "{}");
        client.Next(Game);
        Network()->ConnectToArea(1, {}, Errors);
        // The client's first message to the room is read and dropped before the room confirms the
        // join.
        Room.NextMessage();
        Room.Write("\x10*joinDataConfirm<EOF>");
        EXPECT_TRUE(Game.WaitUntil([&] { return Network()->IsConnected(); }));
        // Recording starts once the connection stands, so the traffic of joining stays out of
        // Sent.
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }

    // The box is 1 high and centred at -0.5, which puts its top at height 0, where the wizards
    // stand.
    void Floor() { Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="60 1 60"/></Object>)"); }

    Ref<Object> MakeWizard(std::string_view name, std::string_view extra) {
        // The extra text is pasted in as a further component. The template goes through
        // fmt::format, so a literal brace added to it would have to be doubled.
        const Ref<Object> made = Game.Make(fmt::format(R"(<Object name="{}" tag="Player" position="0 0 0">
              <PlayerStatsEquips/><PlayerSpecialSkills/><PlayerOtherData/><PlayerFrontBackController/>
              <RigidBody UseGravity="false" FrozenRotation="xyz"/><CapsuleCollider Radius="0.22" Height="1.3" Center="0 0.65 0"/>
              <Animator Machine="Wand"/><AudioSource/>{}
              <WizardController StormCloud_template="Storm Cloud" ForceField_template="Force Field"
                  OrbField_template="Orb Field" FireOrbField_template="Fire Orb Field"
                  ElectricField_template="Electric Field" MagicBreathe_template="Magic Breathe"
                  BasicAttackPortal="Wizard Charge Portal"/>
              <Object name="head top" position="0 1.1 0"/>
            </Object>)",
                                                       name, extra));
        made->Get<PlayerStatsEquips>()->SetHealth(10);
        made->Get<PlayerStatsEquips>()->SetWeapon("toy wand");
        // Without this the wizards would go with the old scene when a test loads another.
        made->KeepAcrossScenes();
        return made;
    }
    /// A crab standing on the floor, unless it is put in the air.
    Ref<Object> MakeCrab(std::string_view name, Vec3 at) {
        // Gravity is off, so a crab placed in the air stays at its height.
        return Game.Make(fmt::format(R"(<Object name="{}" tag="Enemy" position="{} {} {}"><BoxCollider/>
              <RigidBody UseGravity="false" FrozenRotation="xyz"/></Object>)",
                                     name, at.x, at.y, at.z));
    }
    static void Learn(const Ref<Object>& player, const std::string& skill, std::uint32_t levels = 1) {
        const Ref<PlayerSpecialSkills> skills = player->Get<PlayerSpecialSkills>();
        // The points are granted before they are spent, one for each level.
        skills->SkillPoints += levels;
        for (std::uint32_t i = 0; i < levels; ++i) skills->UpgradeSkill(skill);
    }
    template <MessageValue... Values>
    bool Receive(std::string_view type, const Values&... values) {
        // As the primary service hands a message on: to its own handlers, then to the static ones.
        const Message message(type, values...);
        const bool own = Network()->NewMessageDispatcher.Dispatch(message);
        // The static dispatch stands to the left of the "or", so it runs even when a handler of
        // the service has already taken the message. The result is true if either side took it.
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(message) || own;
    }
    /// Sent by Ada's client, of one type.
    std::vector<Message> SentOf(std::string_view type) const {
        std::vector<Message> found;
        for (const Message& message : Sent) {
            if (message.Type() == type) found.push_back(message);
        }
        return found;
    }
    static WizardController& Controller(const Ref<Object>& player) { return *player->Require<WizardController>(); }
    // Objects made from a template have "(Clone)" after their name, and the name asked for must
    // include it.
    static std::size_t Count(std::string_view name) { return Object::FindAllNamed(name).size(); }
    Ref<NetworkService> Network() const { return Ada->Get<NetworkService>(); }

    Ref<Object> Ada, Bob;
    std::vector<Message> Sent;
};

}  // namespace vh::test
