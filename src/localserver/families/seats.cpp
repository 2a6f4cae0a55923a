// Seats: a player who sits down or stands up says so ("sit" with the seat's name, or empty), then "interact" with the
// seat's name, which the others in the room take as that player's toggle of that seat. A newcomer hears one toggle
// for each player who sits there now.
#include <variant>

#include "engine/base/ordered_map.h"
#include "localserver/families/families.h"
#include "localserver/world/player.h"
#include "localserver/world/room.h"

namespace vh::server {
namespace {

/// A room's `State`: who sits on which seat.
struct Sitters {
    OrderedMap<std::string, std::string> SeatOf;
};

bool HasText(const Message& message) { return message.Count() >= 1 && std::holds_alternative<std::string>(message[0]); }

void Sit(Player& player, const Message& message) {
    Require(HasText(message), "a seat is named by text");
    Sitters& sitters = player.CurrentRoom().State<Sitters>();
    const std::string& seat = message.GetString(0);
    if (seat.empty()) {
        sitters.SeatOf.Remove(player.Name);
    } else {
        sitters.SeatOf.Set(player.Name, seat);
    }
}

void Interact(Player& player, const Message& message) {
    Require(HasText(message), "a seat is named by text");
    // The sender's own seat has already toggled.
    player.ToOthers("interact", message.GetString(0), player.Name);
}

void Enter(Player& player) {
    for (const auto& [name, seat] : player.CurrentRoom().State<Sitters>().SeatOf) {
        if (name != player.Name) player.Send("interact", seat, name);
    }
}

void Leave(Player& player) { player.CurrentRoom().State<Sitters>().SeatOf.Remove(player.Name); }

}  // namespace

void AddSeats(World& world) {
    world.AlsoOn("sit", Sit);
    world.On("interact", Interact);
    world.Online.Entered.Add(Enter);
    world.Online.Leaving.Add(Leave);
}

}  // namespace vh::server
