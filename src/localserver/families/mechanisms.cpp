// The mechanisms of areas that the room drives: creatures that plates call up, gates on the room's clock and the
// frost heads that spit on its word. Plates, doors and bridges are each client's own.
#include <cmath>
#include <map>

#include "engine/base/text.h"
#include "localserver/families/enemies.h"
#include "localserver/families/families.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// Every client that sees the plates down asks; within this long, a spawn point answers only the first.
constexpr double SwitchSpawnSeconds = 5;
/// How near the asked-for place must lie to where a spawn point sends its creatures.
constexpr float SwitchSpawnReach = 0.5f;
/// A timed gate opens once in so many seconds, and the room tells the count every second.
constexpr std::uint16_t GateCycleSeconds = 20;
/// How often the frost heads spit.
constexpr double SpitSeconds = 7;

/// A room's `State`.
struct Mechanisms {
    /// When each spawn point, by its index, last answered the plates.
    std::map<std::size_t, double> LastSwitchSpawn;
    std::uint16_t GateCount = GateCycleSeconds;
};

Vec3 SpawnOffsetOf(const PlacedComponent& point) {
    std::vector<float> parts;
    for (const std::string& part : Split(point.Text("SpawnOffset"), ' ')) {
        if (const auto number = Parse<float>(part)) parts.push_back(*number);
    }
    if (parts.size() == 1) return Vec3(parts[0]);
    return parts.size() == 3 ? Vec3(parts[0], parts[1], parts[2]) : Vec3(0);
}

void SwitchSpawn(Player& player, const Message& message) {
    const Vec3 at(message.GetFloat(0), message.GetFloat(1), message.GetFloat(2));
    Require(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z), "the place is not finite");
    Room& room = player.CurrentRoom();
    const std::vector<PlacedComponent> points = Content::Find(room.Area, "EnemySpawnPoint");
    for (std::size_t index = 0; index < points.size(); ++index) {
        const PlacedComponent& point = points[index];
        if (!point.Flag("SwitchOnly")) continue;
        if (Distance(point.Position + SpawnOffsetOf(point), at) > SwitchSpawnReach) continue;
        Mechanisms& state = room.State<Mechanisms>();
        const auto last = state.LastSwitchSpawn.find(index);
        const double now = player.TheWorld.Now();
        if (last != state.LastSwitchSpawn.end() && now - last->second < SwitchSpawnSeconds) return;
        state.LastSwitchSpawn[index] = now;
        SpawnFromPoint(player.TheWorld, room, index);
        return;
    }
    Require(false, "no switch spawn point sends creatures there");
}

void CountDownGates(Room& room, const std::vector<std::string>& gates) {
    Mechanisms& state = room.State<Mechanisms>();
    state.GateCount = state.GateCount == 0 ? GateCycleSeconds : static_cast<std::uint16_t>(state.GateCount - 1);
    for (const std::string& gate : gates) room.ToAll("gateSync", gate, state.GateCount);
}

void OpenRoom(Room& room) {
    std::vector<std::string> gates;
    for (const PlacedComponent& gate : Content::Find(room.Area, "GateTimedOpen")) gates.push_back(gate.ObjectName);
    if (!gates.empty()) room.Every(1, [&room, gates] { CountDownGates(room, gates); });
    if (!Content::Find(room.Area, "IceGyroid").empty())
        room.Every(SpitSeconds, [&room] { room.ToAll("iceGyroidSpit"); });
}

}  // namespace

void AddMechanisms(World& world) {
    world.On("switchSpawnE", SwitchSpawn);
    world.Online.RoomOpened.Add(OpenRoom);
}

}  // namespace vh::server
