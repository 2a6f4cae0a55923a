#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "localserver/families/enemies.h"
#include "localserver/world/world.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_server.h"

namespace vh::test {

/// A boss in its arena, where a strong warrior arrives, and where she stands to strike it: beside it, on the floor.
struct Arena {
    const char* Kind;
    int Area;
    Vec3 Arrival, Beside;
};

inline constexpr Arena Arenas[] = {
    {"lumbercore", 7, {50, 1.5f, 14}, {-1.4f, 0.2f, 0}},  {"cionic organism", 8, {52, 1.5f, 18}, {-1.6f, 0.2f, 0}},
    {"colossal", 9, {0, 1.5f, 11}, {-2.0f, -7.6f, 0}},    {"multiplex cortex", 10, {0, 1.5f, 11}, {-1.4f, 0.2f, 0}},
    {"ooze horror", 11, {2, 1.5f, 14}, {-1.6f, 0.2f, 0}}, {"xantis", 12, {0, 1.5f, 12}, {-0.8f, 0.2f, 0}},
};

inline const Arena& ArenaOf(std::string_view kind) {
    for (const Arena& arena : Arenas) {
        if (arena.Kind == kind) return arena;
    }
    throw std::invalid_argument(std::string(kind));
}

inline Ref<EnemyInfo> Living(std::string_view kind) {
    for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
        const Ref<EnemyInfo> info = enemy ? enemy->Get<EnemyInfo>() : nullptr;
        if (info && info->EnemyType() == kind && info->CurrentHP() > 0) return info;
    }
    return nullptr;
}

/// The hero, already in the arena, swings at its boss until it has fallen on her client and in the room. The boss
/// is held still beside her, so that every swing finds it; the fifth is shot into `picture`.
inline void BeatTheBoss(TestGame& game, TestServer& server, const Ref<Object>& hero, const Arena& arena,
                        const std::filesystem::path& picture) {
    SCOPED_TRACE(arena.Kind);
    Ref<EnemyInfo> boss;
    ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(boss = Living(arena.Kind)); }, 30));
    const std::string name = boss->Name();
    boss->Require<RigidBody>()->IsKinematic = true;
    int swings = 0;
    for (; swings < 400 && boss && boss->CurrentHP() > 0; ++swings) {
        hero->SetPosition(boss->Position() + arena.Beside);
        hero->Require<RigidBody>()->SetVelocity(Vec3(0));
        game.Tap(Control::C);
        game.RunSeconds(0.45);
        if (swings == 4) game.Screenshot(picture);
    }
    EXPECT_TRUE(!boss || boss->CurrentHP() <= 0) << "it outlived " << swings << " swings";
    EXPECT_TRUE(game.WaitUntil([&] { return !boss; })) << "its body stays";
    EXPECT_FALSE(server.Run([&](server::World& world) {
        server::Room* room = world.Online.FindRoom(arena.Area);
        return room && server::IsLivingEnemy(*room, name);
    })) << "the room still has it";
    EXPECT_GT(hero->Require<PlayerStatsEquips>()->Health(), 0) << "she fell";
}

}  // namespace vh::test
