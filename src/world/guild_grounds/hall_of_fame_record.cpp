/*
 * Fills a group of statues and name labels from a comma-separated ranking and the players'
 * database rows. The first record to start requests the ranking for the whole run, and each record
 * then waits until the shared text has arrived and the local player is connected. Places cuts out
 * the names that belong to this record, and LoadPlace turns each name into a statue and a label.
 * The guild record takes one more step, because its first entry names a guild, whose leader must
 * be found before a statue can be loaded.
 */
#include "world/guild_grounds/hall_of_fame_record.h"

#include "backend/client.h"
#include "backend/settings.h"
#include "backend/web_load_operation.h"
#include "core/stats/stat_constants.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "player/looks/player_head_cosmetics.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(HallOfFameRecord, Component, PlayerStatue, PlayerStatue2nd, PlayerStatue3rd, Username1st_txt,
            Username2nd_txt, Username3rd_txt, Record)

namespace {

// Kept as a double because FirstLeader compares it with permission levels that are read as
// doubles.
constexpr auto LeaderLevel = static_cast<double>(StatConstants::GuildPermissions::Leader);

}  // namespace

std::vector<std::string> HallOfFameRecord::Places(const std::string& ranks) const {
    const std::vector<std::string> entries = Split(ranks, ',');
    const auto entry = [&](std::size_t index) {
        return index < entries.size() ? std::string(Trim(entries[index])) : std::string();
    };
    // The record's number is the index of its first entry: KillsPVP is 7, so its places are
    // entries 7, 8 and 9. ArrowsShot is 10, and without a second label its next place stays empty,
    // since entry 11 belongs to GrenadesThrown. The result has three elements in every case, which
    // LoadStatues and LoadPlayers rely on.
    const auto first = static_cast<std::size_t>(Record);
    return {entry(first), Username2nd_txt ? entry(first + 1) : std::string(),
            Username3rd_txt ? entry(first + 2) : std::string()};
}

std::optional<std::string> HallOfFameRecord::FirstLeader(const DatabaseObject& guild) {
    if (!guild.Contains("perms")) return std::nullopt;
    const DatabaseObject::Value& value = guild.GetValue("perms");
    const DatabaseObject* permissions = std::get_if<DatabaseObject>(&value);
    if (!permissions) return std::nullopt;
    for (const std::string& member : permissions->Properties()) {
        // A member whose level is not a number is passed over like one of a lower rank.
        const DatabaseObject::Value level = permissions->GetValue(member, 0.0);
        const double* number = std::get_if<double>(&level);
        if (number && *number == LeaderLevel) return member;
    }
    return std::nullopt;
}

void HallOfFameRecord::OnStart() {
    // Set before the request goes out, so that records starting while the answer is on its way do
    // not ask again.
    if (!*RanksLoadAttempted) {
        *RanksLoadAttempted = true;
        // The run owns the read: every record waits for it, whichever of them asked.
        WebLoadOperationString::GetURL(Settings().RankingURL() + "/streaming/hallOfFame_ranks.php")
            .Then(
                {TheRun(), [](const std::string& ranks) { *RanksContent = ranks; }},
                {TheRun(), [](const GameError& error) { Log::Warning("The hall of fame's ranks: {}", error.what()); }});
    }
    Run(WaitForRanks());
}

// Looks again once a frame. After a failed read the content stays empty, so the record keeps
// waiting and its statues stay as they are.
Routine HallOfFameRecord::WaitForRanks() {
    while (RanksContent->empty()) co_await NextFrame();
    while (!NetworkService::IsPrimaryConnected()) co_await NextFrame();
    LoadStatues();
}

void HallOfFameRecord::LoadStatues() {
    const std::vector<std::string> places = Places(*RanksContent);
    // A ranking that is short of this record leaves its statues as they stand.
    if (places[0].empty()) return;
    // Only the guild record needs the detour below; elsewhere the entries are already player
    // names.
    if (Record != RecordType::HighestGuild) return LoadPlayers(places);
    // WaitForRanks has just seen the connection, so the service itself is not tested here.
    const Ref<Client> client = NetworkService::PrimaryService()->TheClient();
    if (!client) return;
    // The places are copied into the callback because the answer comes after this method has
    // returned.
    client->Database.Load("Guilds", places[0], {this, [this, places](const std::optional<DatabaseObject>& guild) {
                                                    if (!guild) return;
                                                    const std::optional<std::string> leader = FirstLeader(*guild);
                                                    if (!leader) throw GameError("No user was found as the leader.");
                                                    LoadPlayers({*leader, places[1], places[2]});
                                                }});
}

// Places are filled in order, and an empty second place ends the work even if a third name is
// given.
void HallOfFameRecord::LoadPlayers(const std::vector<std::string>& places) {
    LoadPlace(places[0], PlayerStatue, Username1st_txt);
    if (places[1].empty()) return;
    LoadPlace(places[1], PlayerStatue2nd, Username2nd_txt);
    if (places[2].empty()) return;
    LoadPlace(places[2], PlayerStatue3rd, Username3rd_txt);
}

void HallOfFameRecord::LoadPlace(const std::string& name, const Ref<PlayerHeadCosmetics>& statue,
                                 const Ref<WorldText>& label) {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return;
    // Statue and label are captured by value, so the callback does not depend on the parameters'
    // references. A player without a row leaves both untouched.
    client->Database.Load("PlayerObjects", name, {this, [statue, label](const std::optional<DatabaseObject>& row) {
                                                      if (!row) return;
                                                      if (statue) statue->DataLoaded(*row);
                                                      if (label) label->SetText(row->Key);
                                                  }});
}

}  // namespace vh
