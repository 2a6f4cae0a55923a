#include "engine/scene/component.h"
#include "player/social/player_other_data.h"
#include "player/social/player_vorupedia.h"

namespace vh {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<PlayerOtherData>();
    registry.Add<PlayerVorupedia>();
}

}  // namespace vh
