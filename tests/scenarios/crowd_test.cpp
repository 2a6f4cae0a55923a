/*
 * Checks the crowd that the bench code provides: its messages must be repeatable, and a reduced
 * crowd must load and keep playing.
 */
#include "crowd.h"
#include "enemies/enemy.h"
#include "engine/physics/rigid_body.h"
#include "player/stats/player_stats_equips.h"
#include "support/paths.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

using bench::Crowd;
using bench::CrowdMessages;
using bench::CrowdSize;

TEST(CrowdMessages, AFixedSeedGivesTheSameRoom) {
    CrowdMessages first({}), second({});
    EXPECT_EQ(first.Arrivals(), second.Arrivals());
    for (int frame = 0; frame < 12; ++frame) EXPECT_EQ(first.OfFrame(frame), second.OfFrame(frame)) << frame;
    // Different seeds must differ, or the equalities above would also hold for a generator that
    // ignored its seed.
    EXPECT_NE(CrowdMessages({}, 1).Arrivals(), CrowdMessages({}, 2).Arrivals());
}

/// A small crowd, made from the real templates by the room's messages, plays for a while without an error.
TEST(Crowd, TheRoomFillsTheFieldAndItsPlayersFight) {
    // A tenth of the default size; the counts below are read from it, so they follow if the
    // default changes.
    const CrowdSize size = CrowdSize().Tenth();
    Crowd crowd(size, BuildFolder() / "content");
    EXPECT_EQ(PlayerStatsEquips::AllPlayers().size(), std::size_t(size.Players));
    EXPECT_EQ(Object::FindAllWithTag("Enemy").size(), std::size_t(size.Enemies));
    EXPECT_EQ(Object::FindAllOfType<ItemDrop>().size(), std::size_t(size.Drops));

    const Ref<PlayerStatsEquips> fighter = PlayerStatsEquips::FindPlayer(CrowdMessages::PlayerName(1));
    ASSERT_TRUE(fighter);
    EXPECT_FALSE(fighter->IsLocal());
    EXPECT_EQ(fighter->Weapon(), "toy bow");
    for (int second = 0; second < 3; ++second) crowd.Second(second == 2);
    EXPECT_TRUE(fighter);
    // Enemies may fall in the fighting, so only one has to remain.
    EXPECT_GE(Object::FindAllWithTag("Enemy").size(), 1u);
}

}  // namespace
}  // namespace vh::test
