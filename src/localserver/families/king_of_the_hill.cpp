// King of the Hill: in an area whose scene has a hill, whoever has stood on it longest leads the match, and the first
// to reach the match's length wins the jackpot, which falls in coins at his feet. Every second the room hears the
// leader, the jackpot and everyone on the hill; the table "KOTH" keeps each win.
#include "localserver/families/king_of_the_hill.h"

#include <algorithm>

#include "localserver/families/drops.h"
#include "localserver/families/families.h"
#include "localserver/store/record.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

/// One past match, keyed by a name never given before.
struct HillWin : Record {
    static constexpr std::string_view Table = "KOTH";
    Attribute<std::string> Winner{Data, "player"}, Won{Data, "won"};
    Attribute<std::uint32_t> Coins{Data, "coin"};
};

/// A room's `State`.
struct Match {
    std::optional<Vec3> Hill;
    /// Who stands on the hill, in the order they came.
    std::vector<std::string> OnHill;
    /// Every player's time in this match, also after stepping off.
    std::map<std::string, double> Seconds;
    std::uint32_t Jackpot = 0;
};

/// The one who has stood there longest; the first to get there wins a tie.
const std::pair<const std::string, double>* LeaderOf(const Match& match) {
    const std::pair<const std::string, double>* leader = nullptr;
    for (const auto& entry : match.Seconds) {
        if (!leader || entry.second > leader->second) leader = &entry;
    }
    return leader;
}

void Win(Room& room, const std::string& winner) {
    Match& match = room.State<Match>();
    World& world = room.TheWorld;
    const auto row = world.Rows.Get<HillWin>(world.UniqueName(fmt::format("win {} ", FormatUtc(world.Utc()))));
    row.Winner.Set(winner);
    row.Coins.Set(match.Jackpot);
    row.Won.Set(FormatUtc(world.Utc()));
    const Player* player = room.FindPlayer(winner);
    const Vec3 where = player ? player->Position : match.Hill.value_or(Vec3(0));
    LayPrize(room, match.Jackpot, where, winner, RulesOfTheHill(world).ClaimSeconds);
    room.ToAll("winnerKOTH", winner);
    match.Seconds.clear();
    match.Jackpot = RulesOfTheHill(world).BaseJackpot;
}

void Tick(Room& room) {
    Match& match = room.State<Match>();
    const HillRules& rules = RulesOfTheHill(room.TheWorld);
    for (const std::string& name : match.OnHill) {
        const Player* player = room.FindPlayer(name);
        if (!player || !player->Sheet().IsAlive()) continue;
        match.Seconds[name] += 1;
        match.Jackpot = Saturate<std::uint32_t>(std::int64_t{match.Jackpot} + rules.JackpotPerPlayerSecond);
    }
    const auto* leader = LeaderOf(match);
    Message tick("KOTHtick", leader ? leader->first : std::string(), static_cast<float>(leader ? leader->second : 0),
                 match.Jackpot);
    for (const std::string& name : match.OnHill) tick.Add(name, static_cast<float>(match.Seconds[name]));
    room.ToAll(tick);
    if (leader && leader->second >= rules.WinSeconds) Win(room, leader->first);
}

void StepOff(Player& player) { std::erase(player.CurrentRoom().State<Match>().OnHill, player.Name); }

void StepOn(Player& player, const Message&) {
    Match& match = player.CurrentRoom().State<Match>();
    // Where there is no hill there is nothing to stand on; the fallen are carried off it.
    if (!match.Hill || !player.Sheet().IsAlive()) return;
    if (std::find(match.OnHill.begin(), match.OnHill.end(), player.Name) == match.OnHill.end()) {
        match.OnHill.push_back(player.Name);
    }
}

void OpenRoom(Room& room) {
    const std::vector<PlacedComponent> hills = Content::Find(room.Area, "KingOfTheHillRing");
    if (hills.empty()) return;
    Match& match = room.State<Match>();
    match.Hill = hills.front().Position;
    match.Jackpot = RulesOfTheHill(room.TheWorld).BaseJackpot;
    room.Every(1, [&room] { Tick(room); });
}

}  // namespace

HillRules& RulesOfTheHill(World& world) { return world.State<HillRules>(); }

void AddKingOfTheHill(World& world) {
    world.On("onHill", StepOn);
    world.On("offHill", [](Player& player, const Message&) { StepOff(player); });
    world.Online.RoomOpened.Add(OpenRoom);
    world.Online.Leaving.Add([](Player& player) {
        StepOff(player);
        player.CurrentRoom().State<Match>().Seconds.erase(player.Name);
    });
}

}  // namespace vh::server
