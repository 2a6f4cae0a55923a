/*
 * Checks how a guild's permission map is read: which levels a player has, and who counts as a
 * leader. Every test works on the row built by Guild or on an empty one, which stands for a guild
 * without permissions.
 */
#include "world/guilds/guild_utilities.h"

#include "backend/database/database_object.h"

namespace vh::test {
namespace {

using Permissions = StatConstants::GuildPermissions;

/// Ada and Bob lead, Cy is a lieutenant, Dee a member; a level of another kind counts as none.
DatabaseObject Guild() {
    DatabaseObject permissions;
    permissions.Set("Ada", 4);
    // A level need not be whole. 3.9 is enough for a lieutenant but must not be rounded up to a
    // leader's 4.
    permissions.Set("Cy", 3.9);
    permissions.Set("Bob", 4);
    permissions.Set("Dee", 0);
    // This is text, not a number, so Eve has no more rights than someone who is not in the map.
    permissions.Set("Eve", "4");
    DatabaseObject guild;
    guild.Key = "Tidewatchers";
    guild.Set("perms", permissions);
    return guild;
}

TEST(GuildUtilities, APlayerHasEveryLevelUpToTheOwnAndWhoeverIsMissingIsAMember) {
    const struct {
        const char* Name;
        Permissions Level;
        bool Has;
    } cases[] = {
        {"Nobody", Permissions::Member, true}, {"Nobody", Permissions::Officer, false},
        {"Cy", Permissions::Lieutenant, true}, {"Cy", Permissions::Leader, false},
        {"Ada", Permissions::Leader, true},    {"Dee", Permissions::Officer, false},
        {"Eve", Permissions::Officer, false},
    };
    const DatabaseObject guild = Guild();
    for (const auto& each : cases) {
        EXPECT_EQ(GuildUtilities::HasGuildPermission(each.Name, each.Level, guild), each.Has)
            << each.Name << " " << static_cast<int>(each.Level);
    }
    EXPECT_TRUE(GuildUtilities::HasGuildPermission("Ada", Permissions::Member, DatabaseObject()));
    EXPECT_FALSE(GuildUtilities::HasGuildPermission("Ada", Permissions::Officer, DatabaseObject()))
        << "A row without permissions has only members.";
}

TEST(GuildUtilities, LeadersAreThoseAtLevelFourInTheMapsOrder) {
    EXPECT_EQ(GuildUtilities::TotalLeaders(Guild()), 2);
    // Bob is set after Cy, yet follows Ada directly, since Cy's 3.9 and Eve's text are both passed
    // over.
    EXPECT_THAT(GuildUtilities::Leaders(Guild()), testing::ElementsAre("Ada", "Bob"));
    EXPECT_EQ(GuildUtilities::TotalLeaders(DatabaseObject()), 0);
}

}  // namespace
}  // namespace vh::test
