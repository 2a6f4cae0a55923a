#pragma once

#include "engine/render/camera.h"
#include "player/stats/player_stats_equips.h"
#include "screens/trade/trade_request.h"
#include "support/test_game.h"

namespace vh::test {

/// The asker right-clicks the other player to open his character window and asks to trade; the other accepts in
/// the pop-up. What the trade window then shows is the caller's to wait for.
inline void AskToTradeAndAccept(TestGame& asker, TestGame& asked, const char* askedName) {
    asker.MakeCurrent();
    const Ref<PlayerStatsEquips> other = PlayerStatsEquips::FindPlayer(askedName);
    ASSERT_TRUE(other) << askedName;
    asker.ClickAt(Camera::Main()->WorldToScreenPoint(other->Position() + Vec3(0, 0.65f, 0)), Control::MouseRight);
    asker.Click("trade");
    asked.MakeCurrent();
    ASSERT_TRUE(asked.WaitUntil([] { return !Object::FindAllOfType<TradeRequest>().empty(); }));
    asked.RunSeconds(1);
    asked.Click("Accept");
}

}  // namespace vh::test
