/*
 * Looks on each step for the nearest living player in range and presses left or right towards it;
 * an equal x counts as right.
 */
#include "enemies/input/npc_face_player_presser.h"

#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"

namespace vh {

VH_DESCRIBE(NPCFacePlayerPresser, InputPresser, EngageDistance)

void NPCFacePlayerPresser::OnStep() {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), EngageDistance, distance);
    if (player) SetMovementValue({player->Position().x < Position().x ? -1.0f : 1.0f, 0});
}

}  // namespace vh
