/*
 * Puts a local and a remote player into a test game, signs the local one in to a scripted room,
 * and collects the damage and poison messages that his service sends. A test spawns an enemy,
 * builds a contact by hand, passes it to the enemy script's callback, and compares what was
 * collected. Both players stand far from the usual spawn places, so the physics adds no contacts
 * of its own.
 */
#pragma once

#include "backend/backend_fixture.h"
#include "combat/effects/damaging_explosion.h"
#include "core/stats/all_stats.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/bosses/cionic_organism.h"
#include "enemies/bosses/lumbercore.h"
#include "enemies/bosses/ooze.h"
#include "enemies/close_range/leafling.h"
#include "enemies/close_range/petunia.h"
#include "enemies/close_range/puff_monster.h"
#include "enemies/close_range/shagdaw.h"
#include "enemies/close_range/steel_block.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/claystone.h"
#include "enemies/melee/crab.h"
#include "enemies/melee/diamondback_hunter.h"
#include "enemies/melee/feral_beast.h"
#include "enemies/melee/gal_roach.h"
#include "enemies/melee/great_frog.h"
#include "enemies/melee/logon.h"
#include "enemies/mounts/auroch_beetle.h"
#include "enemies/mounts/azulong.h"
#include "enemies/mounts/night_stalker.h"
#include "enemies/mounts/rideable_enemy.h"
#include "enemies/mounts/scorpee.h"
#include "enemies/ranged/saw_guardian.h"
#include "enemies/ranged/titanium_droid.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/template.h"
#include "player/input/input_presser.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/master_client.h"
#include "session/network_service.h"
#include "support/heard_sounds.h"
#include "world/drops/item_drop.h"

namespace vh::test {

using Type = Message::MessageDataType;
// Three different values, so a report shows which parts of the throw came from the player's own
// velocity. A mirrored Logon, for example, sends -6, 2, 3: its own x, and the player's y and z.
inline constexpr Vec3 PlayerVelocity{1, 2, 3};

/// The local player, signed in to a scripted room, and the enemies' reports on his service.
struct EnemyReports : BackendFixture {
    EnemyReports() {
        SignInAndJoin(*Network);
        EXPECT_TRUE(Game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
        // Other message types are left out, so the size of Sent counts reports alone. A test that
        // needs another type adds its own listener.
        Network->SentDispatcher.Add(TheRun(), [this](const Message& message) {
            if (message.Type() == "dmgP" || message.Type() == "pPois") Sent.push_back(message);
        });
        // Above zero, so that enemies which look for a living player can find this one.
        Local->Get<PlayerStatsEquips>()->SetHealth(10);
        Local->Get<RigidBody>()->SetVelocity(PlayerVelocity);
    }

    // Init gives the enemy the name that its reports carry. Gravity goes off first, so that it
    // stays where it was put, and frames then run before the test touches it. Inside this struct
    // the method hides the class of the same name, hence vh::Enemy.
    Ref<Object> Enemy(std::string_view kind, const std::string& name, Vec3 position = Vec3(0)) {
        const Ref<Object> enemy =
            Instantiate("Assets/World Prefabs/Enemies/" + std::string(kind), Placement(position, NoRotation));
        enemy->Get<RigidBody>()->UseGravity = false;
        enemy->Get<vh::Enemy>()->Init(name);
        Game.RunFrames();
        return enemy;
    }
    /// What a kind's callbacks hear when the collider touches it.
    static Contact Touching(const Ref<Object>& enemy, const Ref<Object>& other) {
        // The enemy's own collider comes first and the touched one second. The relative velocity
        // is not filled in here; a test that depends on it sets it afterwards.
        return {enemy->Get<Collider>(), other->Get<Collider>()};
    }
    // Lets a test check how each value is typed on the wire, apart from what the value is.
    static std::vector<Type> TypesOf(const Message& message) { return message.PropertyDataTypes(); }

    // Far from where the enemies stand, so that only the contacts a test makes touch them.
    Ref<Object> Local = Game.Make(R"(<Object name="Ada" tag="Player" position="0 0 -30">
        <NetworkService/><PlayerStatsEquips/><CapsuleCollider/><RigidBody UseGravity="false"/></Object>)");
    // Has no NetworkService, unlike the local player. Tests touch him to show that a hit on
    // somebody else's player is not reported from here.
    Ref<Object> Remote = Game.Make(R"(<Object name="Bob" tag="Player" position="0 0 -40">
        <PlayerStatsEquips/><CapsuleCollider/><RigidBody UseGravity="false"/></Object>)");
    // Must stay declared after Local, because members are initialized in the order of declaration
    // and this one reads it.
    Ref<NetworkService> Network = Local->Get<NetworkService>();
    std::vector<Message> Sent;
};

// The six values at the front of a usual "dmgP" report: the enemy's name, a flag, the three parts
// of the throw and a tag. A Vec3 in a message counts as three floats, so extras start at index 6.
inline const std::vector<Type> Head{Type::STRING, Type::BOOL, Type::FLOAT, Type::FLOAT, Type::FLOAT, Type::STRING};

// Works on a copy, so Head stays as it is. HeadAnd({INT, BYTE}) gives eight types.
inline std::vector<Type> HeadAnd(std::initializer_list<Type> extras) {
    std::vector<Type> types = Head;
    types.insert(types.end(), extras);
    return types;
}

}  // namespace vh::test
