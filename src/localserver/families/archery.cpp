// The archer's skills: arrows used up, the leaf guard and the healing hoard. The aim goes through the whips' relay.
#include <cmath>

#include "engine/base/numbers.h"
#include "localserver/families/families.h"
#include "localserver/families/vitals.h"
#include "localserver/world/player.h"
#include "localserver/world/refusal.h"

namespace vh::server {
namespace {

constexpr const char* ArrowType = "arrow";
/// However the table reads, a guard stays up a moment.
constexpr double ShortestGuardSeconds = 1;

/// A player's `State`.
struct Guard {
    Timer Ending;
    bool On = false;
};

void EndGuard(Player& player) {
    Guard& guard = player.State<Guard>();
    if (!guard.On) return;
    guard.Ending.Cancel();
    guard.On = false;
    player.ToAll("endLeafG", player.Name);
}

/// Whoever summons a guard while one is up gets a new one in its place, for the full time again.
void SummonGuard(Player& player, const Message&) {
    const SkillSet skills = player.Skills();
    Require(skills.Level("leaf guard") > 0, "the player has not learnt the leaf guard");
    const float seconds = skills.Value2("leaf guard");
    EndGuard(player);
    Guard& guard = player.State<Guard>();
    guard.On = true;
    player.ToAll("leafG", player.Name);
    guard.Ending =
        player.After(std::isfinite(seconds) ? std::max<double>(seconds, ShortestGuardSeconds) : ShortestGuardSeconds,
                     [&player] { EndGuard(player); });
}

/// An arrow of the archer's hoard struck the sender, a friend: [0] the archer, who must be here.
void HealByArrow(Player& player, const Message& message) {
    const Player* archer = player.CurrentRoom().FindPlayer(message.GetString(0));
    Require(archer != nullptr && archer != &player, "a healing arrow comes from another player in the room");
    const float amount = archer->Skills().Value1("cupids hoard");
    Require(std::isfinite(amount) && amount > 0, "the archer has not learnt to heal with the hoard");
    Heal(player, RoundToEven<std::uint32_t>(amount));
}

}  // namespace

void AddArchery(World& world) {
    world.On("a", [](Player& player, const Message&) { player.Items().Take(ArrowType); });
    world.On("leafG", SummonGuard);
    world.On("arHeal", HealByArrow);
    // The room that is left hears the end; the guard does not follow the archer into the next.
    world.Online.Leaving.Add(EndGuard);
}

}  // namespace vh::server
