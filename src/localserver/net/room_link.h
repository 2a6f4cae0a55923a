#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <deque>

#include "localserver/world/population.h"

namespace vh::server {

/// One client's socket.
///
/// A client hangs up when one receive fills its 32768 bytes, however slow it was to read. So only a window of
/// bytes is sent at a time, followed by a heartbeat whose echo shows that the client has taken them.
class RoomLink final : public Link, public std::enable_shared_from_this<RoomLink> {
public:
    /// Besides the window's heartbeats, one goes out every `heartbeat`, so that a client can tell a quiet room from a
    /// server that has stopped.
    RoomLink(asio::ip::tcp::socket socket, Population& population, std::chrono::milliseconds heartbeat);

    void Start();
    void Write(const Bytes& frame) override;
    void Close() override;
    std::optional<int> PingMilliseconds() const override { return Ping; }

private:
    using Clock = std::chrono::steady_clock;

    void Read();
    void Received(std::size_t count);
    void Deliver(ByteSpan frame);
    void HeartbeatEchoed();
    void MeasurePingLater();
    void WriteNext();
    void FillChunk();

    asio::ip::tcp::socket Socket;
    asio::steady_timer PauseTimer, PingTimer;
    Population& Online;
    const std::chrono::milliseconds PingInterval;
    bool Closed = false;

    std::array<std::uint8_t, 16384> Incoming{};
    Bytes Unfinished;

    std::deque<Bytes> Queue;
    std::size_t QueuedBytes = 0;
    /// How much of the first frame of the queue has gone out.
    std::size_t FrameOffset = 0;
    Bytes Chunk;
    bool Writing = false;

    std::size_t BytesSinceHeartbeat = 0;
    bool PingWanted = false;
    std::optional<Clock::time_point> HeartbeatSentAt;
    std::optional<int> Ping;
};

}  // namespace vh::server
