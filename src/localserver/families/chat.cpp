// Area chat, private messages and the option that blocks them, and the chat console's ping report.
#include "localserver/families/chat.h"

#include <set>

#include "localserver/families/families.h"
#include "localserver/records/other_data.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

// Stores the level that SendPrivateMessage later reads from the recipient. A player who has not
// sent this yet has the default, Nobody, and so takes messages from all.
void SetBlocking(Player& player, const Message& message) {
    using Blocks = PrivateMessageOption::Blocks;
    // An enum class rests on int unless told otherwise, so a number outside the three levels
    // survives the cast and the range test can follow it.
    const auto level = static_cast<Blocks>(message.GetInt(0));
    Require(level >= Blocks::Nobody && level <= Blocks::Everyone, "there is no such level");
    player.State<PrivateMessageOption>().Level = level;
}

/// A player's `State`: the correspondents whose coming and going its private-message window shows.
struct WatchedCorrespondents {
    // Held by name, so a correspondent can be watched while offline. Watching the same name twice
    // leaves one entry.
    std::set<std::string> Names;
};

/// [0] the recipient, wherever in the world, [1] the words.
void SendPrivateMessage(Player& player, const Message& message) {
    using Blocks = PrivateMessageOption::Blocks;
    const std::string& words = message.GetString(1);
    // The pointer is null for a name that is not online; writing to oneself gets the same refusal.
    Player* recipient = player.TheWorld.Online.FindPlayer(message.GetString(0));
    Require(recipient && recipient != &player, "nobody of that name is online");
    const Blocks blocks = recipient->State<PrivateMessageOption>().Level;
    const bool isFriend = recipient->Own<OtherData>().Friends.Has(player.Name);
    // The level says who is blocked. Nobody lets every sender through, Strangers asks that the
    // sender stand in the recipient's own friend list, and Everyone turns away even friends.
    Require(blocks == Blocks::Nobody || (blocks == Blocks::Strangers && isFriend), "that player takes no messages");
    recipient->Send("pm", player.Name, words);
}

void Watch(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    player.State<WatchedCorrespondents>().Names.insert(name);
    // An absent name is answered at once; for one who is online no reply goes out. Later changes
    // arrive through Announce.
    if (!player.TheWorld.Online.FindPlayer(name)) player.Send("chatOffline", name);
}

/// Tells those who watch this player.
void Announce(const Player& player, const char* type) {
    for (Player* other : player.TheWorld.Online.Players()) {
        if (other != &player && other->State<WatchedCorrespondents>().Names.contains(player.Name)) {
            other->Send(type, player.Name);
        }
    }
}

void ReportPings(Player& player, const Message&) {
    std::string report;
    for (const Player* other : player.CurrentRoom().Players()) {
        // The ping is empty until one has been measured, so a line reads like "Ann: 42 ms" or
        // "Ann: not measured yet".
        const std::optional<int> ping = other->Connection->PingMilliseconds();
        report += fmt::format("{}: {}\n", other->Name, ping ? fmt::format("{} ms", *ping) : "not measured yet");
    }
    player.Send("debugPings", Bytes(report.begin(), report.end()));
}

}  // namespace

void AddChat(World& world) {
    world.On("chat", [](Player& player, const Message& message) {
        player.ToOthers("chat", player.Name, message.GetString(0));
    });
    world.On("PMs", SetBlocking);
    world.On("pm", SendPrivateMessage);
    world.On("lForStatus", Watch);
    world.On("stopLForStatus", [](Player& player, const Message& message) {
        player.State<WatchedCorrespondents>().Names.erase(message.GetString(0));
    });
    world.Ignore("pmMenuOpen");
    world.Ignore("pmMenuClosed");
    world.Online.SignedIn.Add([](Player& player) { Announce(player, "chatOnline"); });
    world.Online.SigningOut.Add([](Player& player) { Announce(player, "chatOffline"); });
    world.On("debugPings", ReportPings);
}

}  // namespace vh::server
