#include "localserver/families/families.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// "players,level rank,players,kills rank,kills". Equals share a rank, and a name with no character has rank 0.
std::string RanksOf(Store& rows, const std::string& name) {
    const auto own = rows.Get<Character>(name);
    int players = 0, levelRank = 1, killsRank = 1;
    rows.ForEach<Character>([&](const std::string&, const Character& other) {
        ++players;
        if (std::pair(other.Level(), other.XP()) > std::pair(own.Level(), own.XP())) ++levelRank;
        if (other.Kills() > own.Kills()) ++killsRank;
    });
    if (!own.Exists()) levelRank = killsRank = 0;
    return fmt::format("{},{},{},{},{}", players, levelRank, players, killsRank, own.Kills());
}

}  // namespace

void AddRankings(World& world) {
    world.OnGet("/streaming/getRanks.php",
                [&world](const WebRequest& request) { return RanksOf(world.Rows, request.Field("name")); });
}

}  // namespace vh::server
