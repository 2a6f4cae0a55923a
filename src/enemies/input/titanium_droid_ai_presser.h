#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// One of a hive of droids that take the corners round a player and fire together.
class TitaniumDroidAIPresser final : public AIPresser {
public:
    static constexpr std::uint8_t TARGET_MAX_DIST = 13;
    static constexpr std::uint8_t ATTACK_INTERVAL = 180;

    /// The droid's corner beside the target, by its place in the hive.
    Vec3 TargetPos(const Ref<Object>& target) const;

private:
    void OnStep() override;
};

}  // namespace vh
