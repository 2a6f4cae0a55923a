#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "core/counters.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "player/input/input_presser.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// These kinds shuffle their counters or go by the clock, so that they need not keep in step.
const std::set<std::string> OutOfStep = {"crab", "ooze", "squisher", "petunia", "ooze horror"};

/// A button of one enemy's presser, going down or up, at a tick of its counter.
using Press = std::tuple<std::string, std::int16_t, std::string, bool>;

/// What one client sees the enemies press, from now on, with the ticks that it watched each enemy through.
struct Watch {
    std::vector<Press> Presses;
    std::map<std::string, std::pair<std::int16_t, std::int16_t>> Ticks;

    void Start() {
        for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
            if (!enemy || OutOfStep.contains(enemy->Require<EnemyInfo>()->EnemyType())) continue;
            const Ref<BasicCounter> counter = enemy->Require<BasicCounter>();
            const Ref<InputPresser> presser = enemy->Require<InputPresser>();
            const std::string name = enemy->Name();
            Ticks[name] = {counter->Counter, counter->Counter};
            const auto note = [this, name, counter](const char* button) {
                return [this, name, counter, button](bool down) {
                    Presses.emplace_back(name, counter->Counter, button, down);
                };
            };
            presser->AttackChangedDispatcher.Add(TheRun(), note("attack"));
            presser->Special1ChangedDispatcher.Add(TheRun(), note("special 1"));
            presser->Special2ChangedDispatcher.Add(TheRun(), note("special 2"));
            presser->JumpPressedDispatcher.Add(
                TheRun(), [this, name, counter] { Presses.emplace_back(name, counter->Counter, "jump", true); });
        }
    }
    void Stop() {
        for (auto& [name, ticks] : Ticks) {
            const Ref<Object> enemy = Object::Find(name);
            if (enemy) ticks.second = enemy->Require<BasicCounter>()->Counter;
        }
    }
    /// The presses of the ticks that both clients watched.
    std::vector<Press> Within(const Watch& other) const {
        std::vector<Press> shared;
        for (const Press& press : Presses) {
            const std::string& name = std::get<0>(press);
            if (!other.Ticks.contains(name)) continue;
            const auto [mineFrom, mineTo] = Ticks.at(name);
            const auto [theirsFrom, theirsTo] = other.Ticks.at(name);
            const std::int16_t from = std::max(mineFrom, theirsFrom), to = std::min(mineTo, theirsTo);
            if (std::get<1>(press) > from && std::get<1>(press) < to) shared.push_back(press);
        }
        // Each enemy counts its own ticks, so the order between two enemies depends on when each client joined.
        std::stable_sort(shared.begin(), shared.end(),
                         [](const Press& a, const Press& b) { return std::get<0>(a) < std::get<0>(b); });
        return shared;
    }
};

/// The same presses in the same order. The master's snapshot may reach the other client a step early or late and set
/// its counter by one, which moves a press by that step and no more.
bool SamePresses(const std::vector<Press>& mine, const std::vector<Press>& theirs) {
    if (mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const auto& [name, tick, button, down] = mine[i];
        const auto& [otherName, otherTick, otherButton, otherDown] = theirs[i];
        if (name != otherName || button != otherButton || down != otherDown || std::abs(tick - otherTick) > 1)
            return false;
    }
    return true;
}

TEST(EnemiesInStep, TwoClientsSeeTheProvingYardPressTheSameButtonsOnTheSameTicks) {
    TestServer server;
    TestGame adaGame, bobGame;
    for (const char* name : {"Ada", "Bob"}) {
        server.AddCharacter(name);
        server.Grant(name, {.Level = 20});
    }
    // Both watch the yard from far above, where no enemy can reach them or see them move.
    const Vec3 lookout{0, 60, -120};
    const Ref<Object> ada = server.EnterArea(adaGame, "Ada", 92, lookout);
    const Ref<Object> bob = server.EnterArea(bobGame, "Bob", 92, lookout);
    for (auto [game, player] : {std::pair{&adaGame, ada}, std::pair{&bobGame, bob}}) {
        game->MakeCurrent();
        player->Require<RigidBody>()->IsKinematic = true;
        player->SetPosition(lookout);
    }
    const auto seen = [](TestGame& game) {
        game.MakeCurrent();
        std::set<std::string> names;
        for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
            if (enemy) names.insert(enemy->Name());
        }
        return names;
    };
    ASSERT_TRUE(adaGame.WaitUntil([&] { return seen(adaGame).size() >= 15; }));
    ASSERT_TRUE(bobGame.WaitUntil([&] { return seen(bobGame) == seen(adaGame); }));

    Watch adaWatch, bobWatch;
    adaGame.MakeCurrent();
    adaWatch.Start();
    bobGame.MakeCurrent();
    bobWatch.Start();
    for (int second = 0; second < 8; ++second) {
        adaGame.RunSeconds(1);
        bobGame.RunSeconds(1);
    }
    adaGame.MakeCurrent();
    adaWatch.Stop();
    bobGame.MakeCurrent();
    bobWatch.Stop();

    const std::vector<Press> adaSaw = adaWatch.Within(bobWatch), bobSaw = bobWatch.Within(adaWatch);
    EXPECT_GE(adaSaw.size(), 6u) << "The enemies pressed their buttons.";
    EXPECT_TRUE(SamePresses(adaSaw, bobSaw)) << testing::PrintToString(adaSaw) << "\n"
                                             << testing::PrintToString(bobSaw);
}

}  // namespace
}  // namespace vh::test
