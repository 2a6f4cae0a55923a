/*
 * Taps the first special every 240 ticks and does nothing else.
 */
#include "enemies/input/multiplex_cortex_ai_presser.h"

namespace vh {

void MultiplexCortexAIPresser::OnStep() {
    constexpr std::int64_t SpecialPeriod = 240;
    if (Every(SpecialPeriod)) PressAndReleaseSpecial1(0.05f);
}

}  // namespace vh
