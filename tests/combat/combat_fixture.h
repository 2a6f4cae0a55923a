/*
 * Sets up the fight that the combat tests share: loaded stats, two armed players, a crab, and a
 * signed-in client. Ada gets the NetworkService, so what this client sends goes out through her,
 * while Bob stands for a player whose own client is elsewhere. Tests reach the weapons through
 * WeaponOf and the messages through Network.
 */
#pragma once

#include "backend/backend_fixture.h"
#include "combat/weapon_of_player.h"
#include "core/stats/all_stats.h"
#include "engine/physics/collider.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {

inline constexpr std::string_view Arena = R"(<Bundle>
  <Scene name="Area 4"/><Scene name="Area 1"/>
  <StateMachine name="Swings"><State name="Swinging"/><State name="Power Smash"/><State name="Whirling"/>
    <State name="Whipping" Length="0.45"/><State name="Standing"/></StateMachine>
</Bundle>)";

/// Ada plays at this client and Bob at another, in an area where players may fight; each has a hitbox for each
/// weapon, and a crab stands between them.
struct CombatFixture : BackendFixture {
    // The scene can be loaded only once its content is added, and the stats arrive over several
    // frames, so they are waited for before any player is made. The area joined matches the scene,
    // "Area 4".
    CombatFixture() {
        Game.AddContent(std::string(Arena));
        AllStats::LoadAllStats();
        EXPECT_TRUE(Game.WaitUntil([] { return AllStats::AreAllStatsLoaded(); }));
        Game.LoadScene("Area 4");
        Ada = MakePlayer("Ada", "<NetworkService/>");
        Bob = MakePlayer("Bob", "");
        Crab = Game.Make(R"(<Object name="crab7" tag="Enemy"><BoxCollider/></Object>)")->Get<Collider>();
        Game.RunFrames();
        SignInAndJoin(*Network(), 4);
    }

    // Both arguments are pasted into the markup as they are, so they must be valid there. Health
    // is set because the dead are passed over as targets, and keeping the player across scenes
    // lets a test move on to "Area 1".
    Ref<Object> MakePlayer(std::string_view name, std::string_view extra) {
        const Ref<Object> made = Game.Make(fmt::format(R"(<Object name="{}" tag="Player">
              <PlayerStatsEquips/><PlayerSpecialSkills/><PlayerOtherData/><PlayerFrontBackController/><CapsuleCollider/><Animator Machine="Swings"/>{}
              <Object name="weapon1"><CapsuleCollider IsTrigger="true" enabled="false"/><WeaponOfPlayer/></Object>
              <Object name="weapon2"><CapsuleCollider IsTrigger="true" enabled="false"/><WeaponOfPlayer IsPrimary="false"/></Object>
            </Object>)",
                                                       name, extra));
        made->Get<PlayerStatsEquips>()->SetHealth(10);
        made->KeepAcrossScenes();
        return made;
    }
    static WeaponOfPlayer& WeaponOf(const Ref<Object>& player, bool primary) {
        return *player->Child(primary ? "weapon1" : "weapon2")->Require<WeaponOfPlayer>();
    }
    Ref<NetworkService> Network() const { return Ada->Get<NetworkService>(); }
    Ref<Object> Ada, Bob;
    Ref<Collider> Crab;
};

}  // namespace vh::test
