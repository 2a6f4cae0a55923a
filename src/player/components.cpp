#include "player/input/real_input_presser.h"
#include "player/input/server_input_presser.h"

namespace vh {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<RealInputPresser>();
    registry.Add<ServerInputPresser>();
}

}  // namespace vh
