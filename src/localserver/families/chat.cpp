// Area chat, the option that blocks private messages, and the chat console's ping report.
#include "localserver/families/chat.h"

#include "localserver/families/families.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

void SetBlocking(Player& player, const Message& message) {
    using Blocks = PrivateMessageOption::Blocks;
    const auto level = static_cast<Blocks>(message.GetInt(0));
    Require(level >= Blocks::Nobody && level <= Blocks::Everyone, "there is no such level");
    player.State<PrivateMessageOption>().Level = level;
}

void ReportPings(Player& player, const Message&) {
    std::string report;
    for (const Player* other : player.CurrentRoom().Players()) {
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
    world.On("debugPings", ReportPings);
}

}  // namespace vh::server
