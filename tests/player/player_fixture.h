/*
 * Gives player tests a running game, one player with stats and skills, and short ways to send
 * server messages and count events. The item tables are loaded before the first player is made,
 * and Receive returns whether some listener consumed the message.
 */
#pragma once

#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"

namespace vh::test {

/// A bare player named "Ann", with the item tables loaded, that hears every room message.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        AllStats::LoadNow();
        Player = MakePlayer("Ann");
    }

    Ref<PlayerStatsEquips> MakePlayer(const std::string& name) {
        const Ref<Object> made =
            Game.Make(fmt::format(R"(<Object name="{}"><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)", name));
        Game.RunFrames();
        return made->Require<PlayerStatsEquips>();
    }
    PlayerSpecialSkills& Skills() const { return *Player->Require<PlayerSpecialSkills>(); }

    template <MessageValue... Values>
    bool Receive(std::string_view type, const Values&... values) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }

    /// Counts the raises of an event.
    template <class... Args>
    std::shared_ptr<int> Count(Event<Args...>& event) {
        // The listener holds its own share of the counter, so the number stays valid even if the
        // test drops the returned pointer first.
        auto count = std::make_shared<int>(0);
        event.Add(TheRun(), [count] { ++*count; });
        return count;
    }

    // Declared before Player, so it is destroyed after the reference into it.
    TestGame Game;
    Ref<PlayerStatsEquips> Player;
};

}  // namespace vh::test
