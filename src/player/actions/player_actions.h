#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class InputPresser;
class PlayerStatsEquips;

/// The local player's own doings: picking up what lies under him, the death window when his health runs out, and the
/// frame rate that the room server hears of every ten seconds.
class PlayerActions final : public Component {
public:
    /// Seconds of physics time between two looks for coins underfoot.
    static constexpr float AUTO_COIN_PICKUP_INTERVALS = 0.5f;

    void Describe(Members& members) override;

    /// The frame rate as the report sends it: whole frames a second, kept to the low eight bits.
    static std::uint8_t FrameRateByte(float lastFrameSeconds);

    AssetReference<Template> DeadMenu;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    /// Asks for the first drop in reach, once a press.
    void OnItemPickupPressed();
    void OnPStatsChanged();
    Routine ReportFrameRate();

    Ref<InputPresser> InputReader;
    Ref<Collider> TheCollider;
    Ref<PlayerStatsEquips> PStats;
    double LastCoinCheckTime = 0;
};

}  // namespace vh
