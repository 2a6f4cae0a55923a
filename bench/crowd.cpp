#include "crowd.h"

#include <fmt/core.h>

#include "app/components.h"
#include "backend/connection.h"
#include "core/helpers/byte_array_helper.h"
#include "core/stats/all_stats.h"
#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/platform/user_folders.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "session/network_service.h"

namespace vh::bench {
namespace {

// The open grass of the field, a little in from its edges.
constexpr float West = -15, East = 25, South = 4, North = 22, Ground = 1;
// Positions travel as 16-bit integers in hundredths of a unit: x = 25 becomes 2500, and anything
// past about 327 would not fit.
constexpr float PositionUnitsPerUnit = 100;
constexpr int FramesPerPositionReport = 6;
/// Of every so many frames, one player changes what he presses.
constexpr int PlayersPressingPerFrame = 5;

constexpr const char* EnemyKinds[] = {"crab", "great frog", "logon", "gal roach", "armed dillo"};
constexpr const char* DropKinds[] = {"coin", "coin", "arrow", "bread", "iron sword"};
constexpr const char* Weapons[] = {"twig", "toy bow", "toy wand", "toy gun", "vine whip"};

// The kind, 0 to 4, picks the weapon and raises the one matching ability from 1 to 20. The
// abilities go out in the order 0, 1, 3, 2 and, at the very end, 4.
Message JoinOf(const std::string& name, Vec3 position, int kind) {
    const std::uint32_t health = 120, mana = 40, level = 10;
    const auto ability = [&](int which) { return which == kind ? 20u : 1u; };
    return Message("pJoin", name, position, Vec3(0), "none", Weapons[kind], health, std::int32_t{health}, mana,
                   std::int32_t{mana}, 0u, 1u, ability(0), ability(1), ability(3), ability(2), level, "none", "none",
                   "none", "none", "none", kind == 1 ? 500u : 0u, kind == 3 ? 500u : 0u,
                   Bytes{static_cast<std::uint8_t>(kind), 0, 0, 0, 0, 0}, "", ability(4));
}

}  // namespace

/// The room's end of the connection: it hands over what the room sends, and takes what the client sends.
class RoomStandIn final : public TcpSocket {
public:
    void StartReceiving(std::size_t bufferSize, std::function<void(ByteSpan)> receive) override {
        ReadSize = bufferSize - 1;
        Deliver = std::move(receive);
    }
    void Send(Bytes bytes) override { SentBytes += bytes.size(); }
    void Close() override {}

    /// In reads shorter than the connection's buffer, as a socket would give them.
    void Arrive(ByteSpan bytes) {
        // Before StartReceiving there is no one to deliver to, and the bytes are dropped. With a
        // buffer of 1024, 2500 bytes come as 1023, 1023 and 454.
        for (std::size_t start = 0; Deliver && start < bytes.size(); start += ReadSize) {
            Deliver(bytes.subspan(start, std::min(ReadSize, bytes.size() - start)));
        }
    }

    std::size_t SentBytes = 0;

private:
    std::size_t ReadSize = 0;
    std::function<void(ByteSpan)> Deliver;
};

CrowdMessages::CrowdMessages(CrowdSize size, std::uint32_t seed) : m_Size(size), Random(seed) {}

std::string CrowdMessages::PlayerName(int index) { return fmt::format("fighter{:02}", index); }

Vec3 CrowdMessages::SomewhereOnTheField() {
    std::uniform_real_distribution<float> x(West, East), z(South, North);
    const float across = x(Random);
    return {across, Ground + 0.5f, z(Random)};
}

std::vector<Message> CrowdMessages::Arrivals() {
    std::vector<Message> messages;
    // The first player is the one at this device.
    Positions.assign(static_cast<std::size_t>(m_Size.Players), Vec3(0));
    // Slot 0 of the positions stays zero, so that the index is the player's number. Player 7 gets
    // kind 2, the toy wand.
    for (int i = 1; i < m_Size.Players; ++i) {
        Positions[i] = SomewhereOnTheField();
        messages.push_back(JoinOf(PlayerName(i), Positions[i], i % std::size(Weapons)));
    }
    for (int i = 0; i < m_Size.Enemies; ++i) {
        const char* kind = EnemyKinds[i % std::size(EnemyKinds)];
        messages.emplace_back("e", fmt::format("{}{}", kind, i), kind, SomewhereOnTheField(), Vec3(0),
                              std::int32_t{i * 37}, std::int32_t{60}, Area);
    }
    for (int i = 0; i < m_Size.Drops; ++i) {
        const char* kind = DropKinds[i % std::size(DropKinds)];
        // The name goes round the joined players: with 50 in the crowd, drop 48 has fighter49 and
        // drop 49 has fighter01 again. The max keeps the remainder from dividing by zero when
        // there is one player.
        messages.emplace_back("newI", fmt::format("drop{}", i), kind, SomewhereOnTheField(), Area, 5u, Vec3(0),
                              PlayerName(1 + i % std::max(1, m_Size.Players - 1)));
    }
    return messages;
}

std::vector<Message> CrowdMessages::OfFrame(int frame) {
    std::vector<Message> messages;
    // With the local player alone, the range from 1 to Players - 1 would be empty, which the
    // distribution does not allow.
    if (m_Size.Players < 2) return messages;
    std::uniform_int_distribution<int> who(1, m_Size.Players - 1), axis(-1, 1), press(0, 3);
    for (int i = 0; i < PlayersPressingPerFrame; ++i) {
        const int player = who(Random);
        const std::string name = PlayerName(player);
        switch (press(Random)) {
            case 0:
                messages.emplace_back("in", name, "Hor", static_cast<float>(axis(Random)), Positions[player]);
                break;
            case 1:
                messages.emplace_back("in", name, "Ver", static_cast<float>(axis(Random)), Positions[player]);
                break;
            default: messages.emplace_back("in", name, "Att", frame % 2 == 0 ? 1.0f : 0.0f, Positions[player]);
        }
    }
    // Frame 0 reports too. Nothing changes Positions after Arrivals, so a report names the places
    // where the players joined.
    if (frame % FramesPerPositionReport == 0) {
        Bytes entries;
        for (int i = 1; i < m_Size.Players; ++i) {
            const std::string name = PlayerName(i);
            entries.push_back(static_cast<std::uint8_t>(name.size()));
            ByteArrayHelper::AddString(entries, name);
            for (int axis = 0; axis < 3; ++axis) {
                ByteArrayHelper::AddShort(entries,
                                          static_cast<std::int16_t>(Positions[i][axis] * PositionUnitsPerUnit));
            }
        }
        messages.emplace_back("pD", entries);
    }
    return messages;
}

std::filesystem::path BuiltContent() { return ProgramFolder() / "content"; }

Crowd::Crowd(CrowdSize size, const std::filesystem::path& content)
    : Run({.ContentFolders = {content}, .RegisterComponents = RegisterGameComponents, .Seed = 12}), Messages(size) {
    AllStats::LoadNow();
    // The middle of the field: x halfway from -15 to 25, z halfway from 4 to 22. The player exists
    // before the area loads, so it has to be kept across the change of scene.
    const Ref<Object> player = Instantiate("Local Player", Placement(Vec3(5, Ground + 0.5f, 13)));
    player->SetName(CrowdMessages::PlayerName(0));
    player->KeepAcrossScenes();
    const auto load = Scenes::Load(fmt::format("Assets/Scenes/area{}", CrowdMessages::Area));
    while (!load.IsDone()) Run.Frame();
    if (!load.Succeeded()) throw GameError("The crowd's area did not load: {}", load.Error());

    Room = std::make_shared<RoomStandIn>();
    player->Require<NetworkService>()->EnterRoomOver(Connection::Over(Room), CrowdMessages::Area);
    std::vector<Message> arrivals = Messages.Arrivals();
    arrivals.insert(arrivals.begin(), Message("chosen"));
    Receive(arrivals);
    // Enemies come from templates that load on their own time.
    Second();
}

Crowd::~Crowd() = default;

// The messages are joined into one stream before it is cut into reads, so a message may be split
// between two reads, as on a real socket.
void Crowd::Receive(const std::vector<Message>& messages) {
    Bytes bytes;
    for (const Message& message : messages) {
        const Bytes one = Message::Serialize(message);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    Room->Arrive(bytes);
}

void Crowd::Frame(bool draw) {
    // Several crowds can be alive in one process, and the run of another may be the current one.
    Run.MakeCurrent();
    Receive(Messages.OfFrame(Frames++));
    Run.Frame(draw);
}

void Crowd::Second(bool draw) {
    for (int i = 0; i < Time::FramesPerSecond; ++i) Frame(draw);
}

}  // namespace vh::bench
