#include "player/social/player_coin_magnet.h"

#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "core/stats/stat_constants.h"
#include "session/network_service.h"
#include "world/drops/item_drop.h"

namespace vh {
namespace {

/// The share of the remaining distance inside the range that a coin covers in a step.
constexpr float SUCK_DIVISOR = 30;
/// A coin this close is already there.
constexpr float MIN_DISTANCE = 0.00001f;
/// Below this squared distance the player has not moved.
constexpr float MOVED_SQUARED = 1e-10f;

}  // namespace

float PlayerCoinMagnet::StepToward(float distance) {
    if (distance <= MIN_DISTANCE || distance >= COIN_SUCK_DISTANCE) return 0;
    return (COIN_SUCK_DISTANCE - distance) / SUCK_DIVISOR;
}

void PlayerCoinMagnet::OnStart() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &PlayerCoinMagnet::OnMessage);
    SetEnabled(false);
    // The server may have named the owner before this player was made.
    NetworkService::CallUnprocessed(this, &PlayerCoinMagnet::OnMessage);
}

void PlayerCoinMagnet::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool PlayerCoinMagnet::OnMessage(const Message& message) {
    if (message.Type() != "hasCMag" || message.GetString(0) != Name()) return false;
    PreviousPosition = Position();
    SetEnabled(true);
    return true;
}

void PlayerCoinMagnet::OnStep() {
    const Vec3 position = Position();
    if (glm::dot(position - PreviousPosition, position - PreviousPosition) >= MOVED_SQUARED) {
        for (const Ref<ItemDrop>& coin : ItemDrop::AllItemDrops()) {
            if (!coin || coin->ItemType() != AllStats::COIN) continue;
            if (!coin->FirstDibs().empty() && coin->FirstDibs() != Name()) continue;
            if (coin->Worth() == StatConstants::WISHING_WELL_INDIVIDUAL_COIN_WORTH) continue;
            const Vec3 toPlayer = position - coin->Position();
            const float distance = glm::length(toPlayer);
            if (const float step = StepToward(distance); step > 0) coin->Move(toPlayer / distance * step);
        }
    }
    PreviousPosition = position;
}

}  // namespace vh
