#include "engine/scene/component.h"
#include "player/input/real_input_presser.h"
#include "player/input/server_input_presser.h"
#include "player/movement/basic_fly_mover.h"
#include "player/movement/basic_walk_mover.h"
#include "player/social/player_other_data.h"
#include "player/social/player_vorupedia.h"

namespace vh {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<BasicFlyMover>();
    registry.Add<BasicWalkMover>();
    registry.Add<PlayerOtherData>();
    registry.Add<PlayerVorupedia>();
    registry.Add<RealInputPresser>();
    registry.Add<ServerInputPresser>();
}

}  // namespace vh
