/*
 * Checks the experience curve, the skill texts and the item and enemy tables. Loading through
 * AllStats is asynchronous, so those tests start a load, run the game until the operation ends and
 * then look things up. The loaded tables are static state shared by all callers, which is why a
 * failed load must leave nothing behind. The last test reads the source tables directly and checks
 * that their rows agree with one another.
 */
#include <set>

#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "core/stats/other_stat_info.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "support/test_game.h"

namespace vh {
namespace {

using testing::HasSubstr;
using Kind = AllStats::ItemKind;

TEST(Experience, FollowsTheCurve) {
    // Level, experience to the next level, and total needed to reach the level. The total leaves
    // out the level's own step: level 1 takes 25 to leave but has a total of 0.
    const std::uint32_t rows[][3] = {
        {1, 25, 0}, {5, 29, 101}, {10, 114, 346}, {30, 10679, 55257}, {100, 2004773, 36479245}};
    for (const auto& [level, next, total] : rows) {
        EXPECT_EQ(OtherStatInfo::NextXP(level), next);
        EXPECT_EQ(OtherStatInfo::LevelToTotalXP(level), total);
    }
    EXPECT_EQ(EnemyStat{}.XP(), 1u);
    EnemyStat enemy{"frog", 504, 7, 10, 2, 4, false, 0.1f, 11};
    EXPECT_EQ(enemy.XP(), 23u);
    enemy.Boss = true;
    // 113 is no multiple of 23, so the boss bonus cannot be a whole factor applied to the rounded
    // value.
    EXPECT_EQ(enemy.XP(), 113u);
}

TEST(Skills, ShowTheirValues) {
    const struct {
        const char* Skill;
        std::uint32_t Level;
        const char* Line;
    } cases[] = {
        {"sit heal", 1, "HP & MP Healed: 8% -> 12%"},
        {"sit heal", 5, "HP & MP Healed: 24%"},
        {"rage", 1, "Damage increase: 120% -> 140%\nDuration (seconds): 26 -> 29"},
        {"power smash", 3, "Damage: 330% -> 390%"},
        {"money power", 0, "Damage booster: 0% -> 33.33%\nDefense booster: 0% -> -33.33%"},
        {"running", 0, ""},
    };
    // UpdateDesc shows the value at this level and at the next: sit heal gives 8% -> 12% at level
    // 1, but 24% alone at level 5.
    for (const auto& [skill, level, line] : cases) EXPECT_EQ(AllSkills::GetSkill(skill).UpdateDesc(level), line);
    EXPECT_THAT(AllSkills::GetSkill("hearty shield").Description(2), HasSubstr("increased to 40."));
    EXPECT_THROW(AllSkills::GetSkill("Rage"), GameError);

    EXPECT_EQ(AllSkills::Skills().size(), 85u);
    for (const SpecialSkill& skill : AllSkills::Skills()) EXPECT_THAT(skill.Description(1), Not(HasSubstr("$")));
}

TEST(AllStats, LoadsOnceAndAnswersLookUps) {
    test::TestGame game;
    game.AddContent(R"(<Bundle><Scene name="area260"/><Scene name="area61"/></Bundle>)");
    game.LoadScene("area260");
    // The same area counts as PVP once the tables are in; before that the answer is false.
    EXPECT_FALSE(AllStats::IsCurrentAreaPVP());

    // The second load starts while the first is still under way, and both must succeed.
    const Operation<> first = AllStats::LoadAllStats(), second = AllStats::LoadAllStats();
    EXPECT_FALSE(AllStats::AreAllStatsLoaded());
    ASSERT_TRUE(game.RunUntil([&] { return first.Succeeded() && second.Succeeded(); }));
    EXPECT_TRUE(AllStats::AreAllStatsLoaded());

    const std::pair<const char*, Kind> kinds[] = {{"twig", Kind::WEAPON},      {"hard hat", Kind::HELMET},
                                                  {"red scarf", Kind::MISC},   {"apple", Kind::USABLE},
                                                  {"arrow", Kind::NON_USABLE}, {"unheard of", Kind::NON_USABLE}};
    // An unknown type gets NON_USABLE just as the arrow does, so the kind does not tell whether an
    // item exists.
    for (const auto& [type, kind] : kinds) EXPECT_EQ(AllStats::GetItemKind(type), kind) << type;
    EXPECT_FALSE(AllStats::GetItemStats<WeaponStat>("hard hat"));
    EXPECT_TRUE(AllStats::GetItemStats<IDefensiveStat>("hard hat"));
    EXPECT_FALSE(AllStats::GetItemStats<SetCostItem>("grenade")->CanPickup);
    EXPECT_THROW(AllStats::GetEnemyStats("unheard of"), GameError);

    EXPECT_TRUE(AllStats::IsCurrentAreaPVP());
    game.LoadScene("area61");
    EXPECT_FALSE(AllStats::IsCurrentAreaPVP());
}

TEST(AllStats, ABadRowFailsTheLoadAndTheNextOneStartsAfresh) {
    test::TestGame game;
    // The first string goes between the brackets of an items array, the second must appear in the
    // load's error. 256 is one more than a byte holds, and the last row breaks off so that the
    // parsing itself fails.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"name": "a", "pow": -1})", "\"pow\""},
        {R"({"name": "a", "rate": 256})", "\"rate\""},
        {R"({"name": "a", "two": "yes"})", "true or false"},
        {R"({"name": "a"}, {"name": "a"})", "taken"},
        {R"({"name": "a", "i": ["b"], "amt": [1, 2]})", "more amounts"},
        {R"({"name": )", "parse error"},
    };
    const test::ExpectedError logged("weapon_stats.json");
    for (const auto& [rows, reason] : faults) {
        const test::TemporaryFolder folder;
        WriteFileAtomically(folder.Path() / "weapon_stats.json", fmt::format(R"({{"items": [{}]}})", rows));
        Assets::AddFolder(folder.Path());
        const Operation<> load = AllStats::LoadAllStats();
        ASSERT_TRUE(game.RunUntil([&] { return load.IsDone(); }));
        EXPECT_THAT(load.Error(), HasSubstr(reason));
        EXPECT_FALSE(AllStats::AreAllStatsLoaded());
    }

    Assets::AddFolder(test::BuildFolder() / "content" / "tables");
    const Operation<> load = AllStats::LoadAllStats();
    ASSERT_TRUE(game.RunUntil([&] { return load.Succeeded(); }));
    // The name "a" stood in the faulty rows, so finding it here would mean that a failed load had
    // kept some.
    EXPECT_FALSE(AllStats::GetItemStats("a"));
}

TEST(StatTables, TheShippedRowsFitTogether) {
    const StatTables tables = StatTables::FromFolder(test::SourceFolder() / "content" / "tables");
    std::set<std::string> types;
    for (const ItemStat* item : tables.AllItems()) {
        SCOPED_TRACE(item->Type);
        EXPECT_TRUE(types.insert(item->Type).second);
        EXPECT_EQ(item->Type, ToLower(ItemStat::StripUpgradesFromType(item->Type)));
        EXPECT_NE(item->Desc(), "");
        EXPECT_LE(item->Crafting().size(), 3u) << "A shop's panel has three slots.";
        for (const auto& [ingredient, amount] : item->Crafting()) EXPECT_TRUE(tables.GetItemStats(ingredient));
    }

    // The starters stand in the order of ClassType, from twig as 0 to vine whip as 4, so
    // reordering either one breaks the match.
    int wielder = 0;
    for (const char* starter : {"twig", "toy bow", "toy wand", "toy gun", "vine whip"}) {
        const auto* weapon = tables.GetItemStats<WeaponStat>(starter);
        ASSERT_TRUE(weapon) << starter;
        EXPECT_EQ(weapon->WeaponClass(), static_cast<WeaponStat::ClassType>(wielder++));
        EXPECT_EQ(weapon->RequiredLevel(), 1);
    }
}

}  // namespace
}  // namespace vh
