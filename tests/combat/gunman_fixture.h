/*
 * Sets up one client's game with a local gunman, another player's gunman and an enemy, and records
 * what the local player sends. The order matters: content and stats come before the scene, the
 * players before signing in, and the recorder last, so that the messages of joining stay out of
 * Sent. Tests play the room's part by dispatching messages as if it had sent them.
 */
#pragma once

#include "backend/backend_fixture.h"
#include "backend/message.h"
#include "combat/gunman/gunman_controller.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {

// The states hold no clips, so no animation event fires by itself: tests play a state by name and
// call the shooting methods themselves.
inline constexpr std::string_view GunRange = R"(<Bundle>
  <Scene name="Area 4"/><Scene name="Area 1"/>
  <StateMachine name="Gunner">
    <Parameters Bool="attackHeldDown" Float="gun1RateMultiplier=1, gun2RateMultiplier=1"/>
    <State name="Standing"/><State name="Shooting"/><State name="Rolling"/>
    <Layer name="Legs" Weight="0"><State name="Striding"/></Layer>
  </StateMachine>
</Bundle>)";

/// Ada is a gunman at this client and Bob another player, in a scene with a crab; the room is scripted. Sends of
/// Ada's client are kept in `Sent`.
struct GunmanFixture : BackendFixture {
    explicit GunmanFixture(std::string_view area = "Area 1") {
        Game.AddContent(std::string(GunRange));
        AllStats::LoadAllStats();
        // ASSERT macros return from the function and cannot stand in a constructor, hence EXPECT;
        // the setup goes on even if the wait fails.
        EXPECT_TRUE(Game.WaitUntil([] { return AllStats::AreAllStatsLoaded(); }));
        Game.LoadScene(std::string(area));
        Ada = MakeGunner("Ada", "<NetworkService/>");
        Bob = MakeGunner("Bob", "");
        Crab = Game.Make(R"(<Object name="crab7" tag="Enemy" position="4 0 0"><BoxCollider/>
            <RigidBody UseGravity="false"/></Object>)");
        Game.RunFrames();
        SignInAndJoin(*Network());
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }

    // Ada alone is given a NetworkService, which makes her the local player. The names after @
    // stand for the two child objects made at the end of the same text.
    Ref<Object> MakeGunner(std::string_view name, std::string_view extra) {
        const Ref<Object> made = Game.Make(fmt::format(R"(<Object name="{}" tag="Player">
              <PlayerStatsEquips/><PlayerSpecialSkills/><PlayerOtherData/><PlayerFrontBackController/>
              <CapsuleCollider/><RigidBody UseGravity="false"/><AudioSource/><Animator Machine="Gunner"/>{}
              <GunmanController Flare_asset="Gunman Flare" Drone_template="Gunman Drone" Bullet_template="Bullet"
                                MuzzleFlash_template="Muzzle Flash" Shine_template="Coin Shine" Weapon="@weapon1"
                                Weapon2="@weapon2"/>
              <Object name="weapon1"/><Object name="weapon2"/>
            </Object>)",
                                                       name, extra));
        made->Get<PlayerStatsEquips>()->SetHealth(10);
        made->Get<PlayerStatsEquips>()->SetWeapon("revolver");
        // Players outlive a scene change; the crab is not kept, so a fixture that loads another
        // scene must let go of it.
        made->KeepAcrossScenes();
        return made;
    }
    // The amount must not be negative, as the cast would turn -1 into a total of 4294967295.
    static void GiveMana(const Ref<Object>& player, std::int32_t mp) {
        Stats(player)->TotalMP = static_cast<std::uint32_t>(mp);
        Stats(player)->SetMP(mp);
    }
    // Returns whether the message was taken; one that names a player or drop nobody has gives
    // false.
    template <MessageValue... Values>
    static bool Receive(std::string_view type, const Values&... values) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }
    void Learn(const std::string& player, const std::string& skill, int levels = 1) {
        for (int level = 0; level < levels; ++level) Receive("skillUp", player, skill);
    }
    std::vector<Message> SentOf(std::string_view type) const {
        std::vector<Message> found;
        for (const Message& message : Sent) {
            if (message.Type() == type) found.push_back(message);
        }
        return found;
    }

    static Ref<GunmanController> Guns(const Ref<Object>& player) { return player->Get<GunmanController>(); }
    static Ref<PlayerStatsEquips> Stats(const Ref<Object>& player) { return player->Get<PlayerStatsEquips>(); }
    Ref<NetworkService> Network() const { return Ada->Get<NetworkService>(); }

    Ref<Object> Ada, Bob, Crab;
    std::vector<Message> Sent;
};

}  // namespace vh::test
