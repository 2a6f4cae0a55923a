#pragma once

#include "engine/scene/component.h"

namespace vh {

class Message;

/// Draws coins on the ground toward a player who owns the coin magnet, on every client alike, while he moves.
class PlayerCoinMagnet final : public Component {
public:
    /// World units within which coins drift closer.
    static constexpr float COIN_SUCK_DISTANCE = 10;

    /// How far a coin at `distance` moves in one physics step toward the player.
    static float StepToward(float distance);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    bool OnMessage(const Message& message);

    Vec3 PreviousPosition{0};
};

}  // namespace vh
