// Guild outposts: a guild takes an outpost by standing in it alone, with nobody of another guild there, for the
// capture time. Those who hold it keep it until another guild does the same. The room tells everyone in the area who
// holds each outpost and how far the two guilds closest to taking it have come.
#include <algorithm>

#include "localserver/families/families.h"
#include "localserver/records/guild.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr double CaptureSeconds = 30;
/// How many guilds besides the holder a board names.
constexpr std::size_t ContendersShown = 2;

/// Who holds an outpost, kept across the room's closing; keyed by the outpost's name.
struct OutpostHolder : Record {
    static constexpr std::string_view Table = "private/Outposts";
    Attribute<std::string> Guild{Data, "guild"};
};

struct Outpost {
    std::string Name;
    /// The players who said they are inside.
    std::vector<std::string> Inside;
    /// Each guild's way towards taking it, in seconds.
    std::map<std::string, double> Progress;
};

/// A room's `State`: its area's outposts, in the order of the scene.
struct Outposts {
    std::vector<Outpost> All;

    Outpost* Find(std::string_view name) {
        for (Outpost& outpost : All) {
            if (outpost.Name == name) return &outpost;
        }
        return nullptr;
    }
};

/// The holder, while the guild still exists.
std::string HolderOf(Store& rows, const std::string& outpost) {
    const std::string guild = rows.Get<OutpostHolder>(outpost).Guild();
    return !guild.empty() && rows.Has(Guild::Table, guild) ? guild : std::string();
}

Message InfoOf(Store& rows, const Outpost& outpost) {
    std::vector<std::pair<std::string, double>> contenders(outpost.Progress.begin(), outpost.Progress.end());
    std::stable_sort(contenders.begin(), contenders.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    contenders.resize(ContendersShown);
    Message info("postInfo", outpost.Name, HolderOf(rows, outpost.Name));
    for (const auto& [guild, seconds] : contenders) info.Add(guild, static_cast<float>(seconds));
    return info;
}

/// The guilds of those inside, each once; a player who has lost his guild counts for none.
std::vector<std::string> GuildsInside(const Room& room, const Outpost& outpost) {
    std::vector<std::string> guilds;
    for (const std::string& name : outpost.Inside) {
        const Player* player = room.FindPlayer(name);
        const std::string guild = player ? player->Sheet().Guild() : std::string();
        if (!guild.empty() && std::find(guilds.begin(), guilds.end(), guild) == guilds.end()) guilds.push_back(guild);
    }
    return guilds;
}

/// A second in the outpost: true when anything that a board shows changed.
bool Advance(Room& room, Outpost& outpost) {
    Store& rows = room.TheWorld.Rows;
    const std::vector<std::string> guilds = GuildsInside(room, outpost);
    const std::string holder = HolderOf(rows, outpost.Name);
    const bool alone = guilds.size() == 1 && guilds.front() != holder;
    const bool hadProgress = !outpost.Progress.empty();
    // An outpost that nobody takes forgets the attempts on it, a second for a second.
    for (auto entry = outpost.Progress.begin(); entry != outpost.Progress.end();) {
        if (alone && entry->first == guilds.front()) {
            ++entry;
            continue;
        }
        if (guilds.size() <= 1) entry->second -= 1;
        entry = entry->second <= 0 ? outpost.Progress.erase(entry) : std::next(entry);
    }
    if (!alone) return hadProgress;
    double& progress = outpost.Progress[guilds.front()];
    progress += 1;
    if (progress >= CaptureSeconds) {
        rows.Get<OutpostHolder>(outpost.Name).Guild.Set(guilds.front());
        outpost.Progress.clear();
    }
    return true;
}

void Tick(Room& room) {
    for (Outpost& outpost : room.State<Outposts>().All) {
        if (Advance(room, outpost)) room.ToAll(InfoOf(room.TheWorld.Rows, outpost));
    }
}

void OpenRoom(Room& room) {
    Outposts& outposts = room.State<Outposts>();
    for (const PlacedComponent& placed : Content::Find(room.Area, "GuildOutpost")) {
        outposts.All.push_back({placed.ObjectName, {}, {}});
    }
    if (!outposts.All.empty()) room.Every(1, [&room] { Tick(room); });
}

void Enter(Player& player) {
    for (const Outpost& outpost : player.CurrentRoom().State<Outposts>().All) {
        player.Send(InfoOf(player.TheWorld.Rows, outpost));
    }
}

void GoIn(Player& player, const Message& message) {
    Outpost* outpost = player.CurrentRoom().State<Outposts>().Find(message.GetString(0));
    Require(outpost != nullptr, "there is no such outpost here");
    Require(!player.Sheet().Guild().empty(), "only a member of a guild holds an outpost");
    if (std::find(outpost->Inside.begin(), outpost->Inside.end(), player.Name) == outpost->Inside.end()) {
        outpost->Inside.push_back(player.Name);
    }
}

/// Whatever guild the player is in by now.
void GoOut(Player& player, const std::string& name) {
    for (Outpost& outpost : player.CurrentRoom().State<Outposts>().All) {
        if (name.empty() || outpost.Name == name) std::erase(outpost.Inside, player.Name);
    }
}

}  // namespace

void AddOutposts(World& world) {
    world.On("inOPost", GoIn);
    world.On("outOPost", [](Player& player, const Message& message) {
        const std::string& name = message.GetString(0);
        Require(!name.empty(), "an outpost has a name");
        GoOut(player, name);
    });
    world.Online.RoomOpened.Add(OpenRoom);
    world.Online.Entered.Add(Enter);
    world.Online.Leaving.Add([](Player& player) { GoOut(player, {}); });
}

}  // namespace vh::server
