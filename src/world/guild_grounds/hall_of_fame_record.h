#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/scene/component.h"

namespace vh {

class DatabaseObject;
class PlayerHeadCosmetics;
class WorldText;

/// A group of statues of the best players of one record, from the ranking that the makers' web host keeps.
class HallOfFameRecord final : public Component {
public:
    /// The index of the record's first entry in the ranking. Those with three places own three entries.
    enum class RecordType {
        HighestLevel = 0,
        Kills = 3,
        HighestGuild = 6,
        KillsPVP = 7,
        ArrowsShot = 10,
        GrenadesThrown = 11,
        DistanceTraveled = 12,
        MostCoins = 13,
        MostEmeralds = 14,
        BossKills = 15,
        PeakDamage = 16,
        RideKills = 17,
        HallDonation = 20,
        SquisherKills = 21,
        StalagmiteKills = 22,
        CrabKills = 23,
        SteelBlockKills = 24,
        MostHealth = 25,
        ForceFieldTime = 26,
        MostFamous = 27,
        KOTH = 28,
    };

    /// The ranking, once read; it is read once in a run and shared by every record.
    static inline RunLocal<std::string> RanksContent;
    static inline RunLocal<bool> RanksLoadAttempted;

    /// The names for the three places as the ranking gives them; a place that the record does not show, or that the
    /// ranking lacks, is empty.
    std::vector<std::string> Places(const std::string& ranks) const;
    /// The first member who leads the guild, in the order of its permissions; none when nobody does.
    static std::optional<std::string> FirstLeader(const DatabaseObject& guild);

    void Describe(Members& members) override;

    Ref<PlayerHeadCosmetics> PlayerStatue, PlayerStatue2nd, PlayerStatue3rd;
    Ref<WorldText> Username1st_txt, Username2nd_txt, Username3rd_txt;
    RecordType Record = RecordType::HighestLevel;

private:
    void OnStart() override;
    Routine WaitForRanks();
    void LoadStatues();
    void LoadPlayers(const std::vector<std::string>& places);
    void LoadPlace(const std::string& name, const Ref<PlayerHeadCosmetics>& statue, const Ref<WorldText>& label);
};

}  // namespace vh
