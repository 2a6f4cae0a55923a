/*
 * Checks how a comma-separated leaderboard answer becomes the rank text of the character menu.
 */
#include "shell/character/character_menu.h"

#include <gmock/gmock.h>

namespace vh::test {
namespace {

TEST(CharacterMenuRanks, ShowTheTopShareOfEachTable) {
    // The first four fields are table size and rank, for level and then for kills: 50 of 1000
    // gives 5%, and 1 of 200, half a percent, shows as 0%. A rank of 0 empties the whole text,
    // while a table size of 0 shows 0% instead of dividing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1000,50,200,1,37",
         "Level Rank: #50 <size=80%>(out of 1000) top 5%</size>\nKills rank: #1 <size=80%>(out of 200) top 0%</size>"},
        {"1000,1,3,3,0",
         "Level Rank: #1 <size=80%>(out of 1000) top 0%</size>\nKills rank: #3 <size=80%>(out of 3) top 100%</size>"},
        {"1000,0,200,4,9", ""},
        {"1000,5,200,0,9", ""},
        {"", "Error with leaderboard ranking."},
        {"1000,5,200", "Error with leaderboard ranking."},
        {"1000,five,200,4,9", "Error with leaderboard ranking."},
        {"0,5,0,4,9",
         "Level Rank: #5 <size=80%>(out of 0) top 0%</size>\nKills rank: #4 <size=80%>(out of 0) top 0%</size>"},
    };
    for (const auto& [answer, text] : cases) EXPECT_EQ(CharacterMenu::RankText(answer), text) << answer;
}

}  // namespace
}  // namespace vh::test
