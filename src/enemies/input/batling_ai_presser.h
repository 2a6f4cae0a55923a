#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Flutters round a square until a player comes near, then swoops and strikes.
class BatlingAIPresser final : public AIPresser {
public:
    static constexpr std::uint16_t DIR_CHANGE_TIME = 60;
    static constexpr std::uint16_t TARGET_UPDATE_TIME = 45;

private:
    void OnStep() override;
};

}  // namespace vh
