// The donation drone: on the day and at the time that "DonationDates" names, it flies over that area and lets fall the
// items of "DonationItems", one after another, for anyone to pick up. Every client flies it itself; one who comes in
// during the flight is told how many physics steps it has flown.
#include "localserver/families/donation_drone.h"

#include <fmt/format.h>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "localserver/families/drops.h"
#include "localserver/families/families.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr double StepsPerSecond = 50;
/// As far as the drone flies in a step.
constexpr float StepDistance = 0.02f;
/// The drone lets the first item fall after this, and then one each period while it flies.
constexpr double FirstDropSeconds = 3, DropPeriodSeconds = 4;
/// Refilled after a flight, so that the next one has something to give.
constexpr std::string_view Gifts[] = {
    "apple",       "bread",         "stage 1 sharpening stone", "cheese", "stage 1 fire rune",
    "blueberries", "leather boots", "stage 1 hardening stone"};

/// An item that a drone will give away, keyed by a name never given before.
struct DonationItem : Record {
    static constexpr std::string_view Table = "DonationItems";
    Attribute<std::string> Item{Data, "i"};
};

/// One day of the schedule, keyed by the day as "1/5/2027".
struct DonationDay : Record {
    static constexpr std::string_view Table = "DonationDates";
    Attribute<std::string> Time{Data, "time"};
    Attribute<std::uint16_t> Area{Data, "area"};
};

/// The path of an area's drone, as its start point lays it out.
struct FlightPath {
    Vec3 Home{0};
    std::vector<Vec3> Points;

    /// In steps, from point 0 back to the start point.
    double Steps() const {
        double length = 0;
        for (std::size_t i = 1; i <= Points.size(); ++i) length += glm::length(At(i) - At(i - 1));
        return length / StepDistance;
    }
    Vec3 At(std::size_t i) const { return i >= Points.size() ? Home : Home + Points[i]; }
    /// Where the drone is after `steps`, near enough for a drop's resting place.
    Vec3 After(double steps) const {
        double left = steps * StepDistance;
        for (std::size_t i = 1; i <= Points.size(); ++i) {
            const float leg = glm::length(At(i) - At(i - 1));
            if (left <= leg && leg > 0) return glm::mix(At(i - 1), At(i), static_cast<float>(left / leg));
            left -= leg;
        }
        return Home;
    }
};

std::optional<FlightPath> PathOf(int area) {
    const std::vector<PlacedComponent> starts = Content::Find(area, "DonationDroneLocation");
    if (starts.empty()) return std::nullopt;
    FlightPath path{starts.front().Position, {}};
    for (const std::string& entry : SplitList(starts.front().Text("FlyPoints"))) {
        const std::vector<std::string> numbers = SplitList(entry, ' ');
        if (numbers.size() != 3) continue;
        path.Points.emplace_back(Parse<float>(numbers[0]).value_or(0), Parse<float>(numbers[1]).value_or(0),
                                 Parse<float>(numbers[2]).value_or(0));
    }
    return path;
}

/// A room's `State`.
struct Flight {
    bool Flying = false;
    double StartedAt = 0;
    FlightPath Path;
    /// The day of the last scheduled flight, so that it flies once.
    std::string FlownOn;
};

std::uint32_t StepsFlown(const Room& room, const Flight& flight) {
    return Truncate<std::uint32_t>((room.TheWorld.Now() - flight.StartedAt) * StepsPerSecond);
}

void DropNext(Room& room) {
    Flight& flight = room.State<Flight>();
    Store& rows = room.TheWorld.Rows;
    const std::vector<std::string> keys = rows.Keys(DonationItem::Table);
    if (!flight.Flying || keys.empty()) return;
    const auto gift = rows.Get<DonationItem>(keys.front());
    const std::string type = gift.Item();
    rows.Delete(DonationItem::Table, keys.front());
    if (type.empty()) return;
    Vec3 where = flight.Path.After(StepsFlown(room, flight));
    where.y = flight.Path.Home.y;
    const std::string name = LayGift(room, type, where);
    room.ToAll("iFromDrone", name, type, Random::Range(-1.5f, 1.5f), 2.0f, Random::Range(-0.5f, 0.5f));
}

void FillGifts(Store& rows, World& world) {
    if (!rows.Keys(DonationItem::Table).empty()) return;
    for (const std::string_view gift : Gifts) {
        rows.Get<DonationItem>(fmt::format("gift {}{}", world.Utc().time_since_epoch().count(), world.UniqueName("-")))
            .Item.Set(std::string(gift));
    }
}

std::string Today(const World& world) {
    const DateTime now = DateTime::From(world.Utc());
    return fmt::format("{}/{}/{}", now.Month, now.Day, now.Year);
}

/// Whether the schedule names this room's area for today and the time has come.
bool IsDue(Room& room) {
    const DonationDay day = room.TheWorld.Rows.Get<DonationDay>(Today(room.TheWorld));
    if (!day.Exists() || day.Area() != room.Area || room.State<Flight>().FlownOn == Today(room.TheWorld)) return false;
    const std::vector<std::string> clock = Split(day.Time(), ':');
    if (clock.size() != 2) return false;
    const DateTime now = DateTime::From(room.TheWorld.Utc());
    const int minute = now.Hour * 60 + now.Minute;
    const int due = Parse<int>(clock[0]).value_or(-1) * 60 + Parse<int>(clock[1]).value_or(0);
    // A room that opens during the flight's first minutes still sees it.
    return due >= 0 && minute >= due && minute < due + 5;
}

void Enter(Player& player) {
    Room& room = player.CurrentRoom();
    const Flight& flight = room.State<Flight>();
    if (flight.Flying) player.Send("spawnDDrone", StepsFlown(room, flight));
}

}  // namespace

bool LaunchDrone(Room& room) {
    Flight& flight = room.State<Flight>();
    const std::optional<FlightPath> path = PathOf(room.Area);
    if (flight.Flying || !path) return false;
    flight = {true, room.TheWorld.Now(), *path, flight.FlownOn};
    room.ToAll("spawnDDrone", 0u);
    const double seconds = path->Steps() / StepsPerSecond;
    for (double at = FirstDropSeconds; at < seconds; at += DropPeriodSeconds)
        room.After(at, [&room] { DropNext(room); });
    room.After(seconds, [&room] {
        room.State<Flight>().Flying = false;
        FillGifts(room.TheWorld.Rows, room.TheWorld);
    });
    return true;
}

void AddDonationDrone(World& world) {
    world.Online.Entered.Add(Enter);
    world.Online.RoomOpened.Add([](Room& room) {
        room.Every(20, [&room] {
            if (!IsDue(room)) return;
            room.State<Flight>().FlownOn = Today(room.TheWorld);
            LaunchDrone(room);
        });
    });
    world.Sample("donation drone gifts", [&world](Store& rows) { FillGifts(rows, world); });
}

}  // namespace vh::server
