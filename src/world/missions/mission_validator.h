#pragma once

#include "core/stats/event_flags.h"
#include "engine/base/ref.h"

namespace vh {

class PlayerStatsEquips;

/// Whether a side mission's condition is met; asked to act, it also reports the completion and takes the items.
namespace MissionValidator {

/// With `takeActions`, a side mission's completion is reported to the room server first, whatever the test finds, and
/// the counted items leave the local inventory when the condition holds. Without a player only unconditioned flags
/// pass.
bool ValidateMission(const Ref<PlayerStatsEquips>& player, EventFlags::Flags missionEvent, bool takeActions);

}  // namespace MissionValidator
}  // namespace vh
