#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "backend/message.h"
#include "engine/engine.h"

namespace vh::bench {

/// How many of each the crowd has.
struct CrowdSize {
    int Players = 50, Enemies = 200, Drops = 500;

    CrowdSize Tenth() const { return {Players / 10, Enemies / 10, Drops / 10}; }
};

/// The room's messages for a busy area: players who come and fight, the enemies that the server spawns and the drops
/// that lie about. The same seed gives the same messages.
class CrowdMessages {
public:
    static constexpr std::uint8_t Area = 2;

    explicit CrowdMessages(CrowdSize size, std::uint32_t seed = 12);

    /// Everyone joining, the enemies spawning and the drops landing, as the room sends them to a newcomer.
    std::vector<Message> Arrivals();
    /// What the room sends in one frame: a few players press or let go, and the room tells where everyone is.
    std::vector<Message> OfFrame(int frame);

    CrowdSize Size() const { return m_Size; }
    static std::string PlayerName(int index);

private:
    Vec3 SomewhereOnTheField();

    CrowdSize m_Size;
    std::mt19937 Random;
    std::vector<Vec3> Positions;
};

class RoomStandIn;

/// The crowd in a run of the game: the area loaded, the local player from its template, and the others made by the
/// room's messages, which arrive through a connection as from a server. Drawing is off the screen.
class Crowd {
public:
    explicit Crowd(CrowdSize size, const std::filesystem::path& content);
    ~Crowd();

    /// One frame: the room's messages of the frame, then the engine's.
    void Frame(bool draw = false);
    /// A second of frames.
    void Second(bool draw = false);

    Engine& TheEngine() { return Run; }

private:
    void Receive(const std::vector<Message>& messages);

    Engine Run;
    CrowdMessages Messages;
    std::shared_ptr<RoomStandIn> Room;
    int Frames = 0;
};

/// Where the built content lies, beside the program or in a build folder.
std::filesystem::path BuiltContent();

}  // namespace vh::bench
