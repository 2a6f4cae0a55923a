/*
 * Answers three web requests with plain text: one player's ranks, the hall of fame, and the guild
 * at a given place. Each request scans the stored records afresh, so there is no cached ranking to
 * keep in step, and nothing here writes to the store. The hall of fame gathers name and score
 * pairs, lets Best cut them to the leaders, and puts those at fixed positions in one joined line.
 * It shares GuildRanking with the guild request, so both agree on the leading guild.
 */
#include <algorithm>

#include "localserver/families/families.h"
#include "localserver/records/character.h"
#include "localserver/records/guild.h"
#include "localserver/records/wallet.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// "players,level rank,players,kills rank,kills". Equals share a rank, and a name with no character has rank 0.
std::string RanksOf(Store& rows, const std::string& name) {
    const auto own = rows.Get<Character>(name);
    int players = 0, levelRank = 1, killsRank = 1;
    rows.ForEach<Character>([&](const std::string&, const Character& other) {
        ++players;
        // Pairs compare the level first and XP only between equal levels. For a player at level 10
        // with 50 XP, others at (12, 0) and (10, 80) are ahead and one at (10, 50) is not, which
        // gives rank 3.
        if (std::pair(other.Level(), other.XP()) > std::pair(own.Level(), own.XP())) ++levelRank;
        if (other.Kills() > own.Kills()) ++killsRank;
    });
    // This must follow the scan, which counts up from 1 even for an unknown name. The number of
    // players is still reported.
    if (!own.Exists()) levelRank = killsRank = 0;
    return fmt::format("{},{},{},{},{}", players, levelRank, players, killsRank, own.Kills());
}

/// The hall of fame's entries; a record that the server does not keep has empty ones.
constexpr std::size_t HallOfFameEntries = 29;
// Each is the position where a group starts. Levels fill 0 to 2 and kills 3 to 5, so a longer
// group would run into the next.
constexpr std::size_t HighestLevel = 0, Kills = 3, HighestGuild = 6, MostCoins = 13, MostEmeralds = 14, Hill = 28;

/// The keys with the highest scores, best first; a tie goes to the key that sorts first. Scores of 0 rank nobody.
template <class Score>
std::vector<std::string> Best(std::vector<std::pair<std::string, Score>> scores, std::size_t places) {
    // This drops negative scores as well as 0. For levels the score is a pair, so only level 0
    // without XP is dropped.
    std::erase_if(scores, [](const auto& entry) { return entry.second <= Score{}; });
    // Equal scores stay in the order they came in, so the tie rule rests on callers passing
    // entries sorted by key.
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> best;
    for (std::size_t i = 0; i < scores.size() && i < places; ++i) best.push_back(scores[i].first);
    return best;
}

/// Guilds by their members' levels together, best first; a tie goes to the name that sorts first.
std::vector<std::string> GuildRanking(Store& rows) {
    // Unlike Best, this keeps guilds whose total is 0 and does not cut the list, so every guild
    // has a place.
    std::vector<std::pair<std::string, double>> guilds;
    rows.ForEach<Guild>(
        [&](const std::string& name, const Guild& guild) { guilds.emplace_back(name, guild.TotalLevels()); });
    std::stable_sort(guilds.begin(), guilds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> ranking;
    ranking.reserve(guilds.size());
    for (auto& [name, levels] : guilds) ranking.push_back(std::move(name));
    return ranking;
}

std::string HallOfFame(Store& rows) {
    std::vector<std::pair<std::string, std::pair<std::uint32_t, std::uint32_t>>> levels;
    std::vector<std::pair<std::string, std::uint32_t>> kills, coins, wins;
    std::vector<std::pair<std::string, std::int32_t>> emeralds;
    rows.ForEach<Character>([&](const std::string& name, const Character& sheet) {
        levels.emplace_back(name, std::pair(sheet.Level(), sheet.XP()));
        kills.emplace_back(name, sheet.Kills());
        coins.emplace_back(name, sheet.Items.Count(CoinType));
    });
    rows.ForEach<WalletRecord>(
        [&](const std::string& name, const WalletRecord& wallet) { emeralds.emplace_back(name, wallet.Emeralds()); });
    // The map counts wins per name, starting from 0, and hands them on in name order, as Best
    // needs for ties.
    std::map<std::string, std::uint32_t> won;
    for (const std::string& key : rows.Keys("KOTH")) {
        if (const std::string* winner = rows.Open("KOTH", key).Find<std::string>("player")) ++won[*winner];
    }
    wins.assign(won.begin(), won.end());

    // Places that nobody fills stay empty strings, so the later entries keep their positions in
    // the line.
    std::vector<std::string> entries(HallOfFameEntries);
    const auto place = [&](std::size_t first, const std::vector<std::string>& best) {
        // Copies no more than there are winners or room: at Hill, 29 - 28 leaves one entry.
        std::copy_n(best.begin(), std::min(best.size(), HallOfFameEntries - first), entries.begin() + first);
    };
    place(HighestLevel, Best(levels, 3));
    place(Kills, Best(kills, 3));
    const std::vector<std::string> guilds = GuildRanking(rows);
    if (!guilds.empty()) entries[HighestGuild] = guilds.front();
    place(MostCoins, Best(coins, 1));
    place(MostEmeralds, Best(emeralds, 1));
    place(Hill, Best(wins, 1));
    return Join(entries, ",");
}

/// [rank] from 1: the guild at that place, or nothing.
WebReply TopGuild(Store& rows, const WebRequest& request) {
    const std::optional<std::size_t> rank = Parse<std::size_t>(request.Field("rank"));
    const std::vector<std::string> ranking = GuildRanking(rows);
    // Rank 0 must be refused before the subtraction below, which would wrap around. With two
    // guilds, 2 gives the second and 3 an empty reply.
    if (!rank || *rank == 0 || *rank > ranking.size()) return WebReply("");
    return WebReply(ranking[*rank - 1]);
}

}  // namespace

void AddRankings(World& world) {
    world.OnGet("/streaming/getRanks.php",
                [&world](const WebRequest& request) { return RanksOf(world.Rows, request.Field("name")); });
    world.OnGet("/streaming/hallOfFame_ranks.php", [&world](const WebRequest&) { return HallOfFame(world.Rows); });
    world.OnGet("/streaming/topGuilds.php",
                [&world](const WebRequest& request) { return TopGuild(world.Rows, request); });
}

}  // namespace vh::server
