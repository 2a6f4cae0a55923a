// Where a player aims a whip or a wand: the others in the room hear it, with the aimer's name between the two points.
#include "backend/message.h"
#include "localserver/families/families.h"
#include "localserver/world/player.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// [0] to [2] the aim, [3] to [5] where the aimer stands.
void RelayAim(Player& player, const Message& message) {
    Require(message.Count() == 6, "an aim is two points");
    const Vec3 aim = message.GetVec3(0), at = message.GetVec3(3);
    player.ToOthers("mPos", aim, player.Name, at);
}

}  // namespace

void AddWhips(World& world) { world.On("mPos", RelayAim); }

}  // namespace vh::server
