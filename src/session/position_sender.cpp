/*
 * Counts physics steps and sends the position as "p" on each step that is due while connected.
 */
#include "session/position_sender.h"

#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(PositionSender, Component, Interval)

void PositionSender::OnStep() {
    // An Interval of 0 counts as 1, since a remainder by zero is undefined.
    const bool isDue = ++Counter % std::max(Interval, 1u) == 0;
    if (isDue && NetworkService::IsPrimaryConnected()) NetworkService::PrimaryService()->Send("p", Position());
}

}  // namespace vh
