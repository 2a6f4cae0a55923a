/*
 * Splits one client's byte stream into messages for Population and paces what goes back. Received
 * bytes gather in Unfinished until a marker ends a frame, which Deliver then passes on or takes as
 * a heartbeat's echo. Outgoing frames wait in Queue; WriteNext sends one Chunk at a time and halts
 * while a heartbeat is unanswered. The pending handlers hold shared pointers to the link, so a
 * shared pointer must own it before Start.
 */
#include "localserver/net/room_link.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include "engine/base/log.h"

namespace vh::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t WindowBytes = std::size_t{16} * 1024;
/// No heartbeat fits inside a frame, so the pieces of one larger than the window are kept apart by time.
constexpr std::size_t PieceBytes = std::size_t{4} * 1024;
constexpr auto PiecePause = 20ms;
constexpr std::size_t MostUnfinishedBytes = 1 << 20;
constexpr std::size_t MostQueuedBytes = 8 << 20;
constexpr const char* HeartbeatType = "*hb";

}  // namespace

RoomLink::RoomLink(asio::ip::tcp::socket socket, Population& population, std::chrono::milliseconds heartbeat)
    : Socket(std::move(socket)),
      PauseTimer(Socket.get_executor()),
      PingTimer(Socket.get_executor()),
      Online(population),
      PingInterval(heartbeat) {}

void RoomLink::Start() {
    asio::error_code ignored;
    Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    Read();
    MeasurePingLater();
}

void RoomLink::Close() {
    if (std::exchange(Closed, true)) return;
    PingTimer.cancel();
    // Posted, because Deliver and Write can get here while their caller is still at work;
    // Disconnected then runs after that call.
    asio::post(Socket.get_executor(), [self = shared_from_this()] {
        asio::error_code ignored;
        self->Socket.close(ignored);
        self->Online.Disconnected(*self);
    });
}

void RoomLink::Read() {
    Socket.async_read_some(asio::buffer(Incoming), [self = shared_from_this()](auto error, std::size_t count) {
        if (error) return self->Close();
        self->Received(count);
        if (!self->Closed) self->Read();
    });
}

void RoomLink::Received(std::size_t count) {
    Unfinished.insert(Unfinished.end(), Incoming.begin(), Incoming.begin() + count);
    std::string_view rest = AsText(Unfinished);
    for (std::size_t end = 0; !Closed && (end = rest.find(Message::EOF_MARKER)) != rest.npos;) {
        Deliver(AsBytes(rest.substr(0, end)));
        rest.remove_prefix(end + Message::EOF_MARKER.size());
    }
    // The frames given to Deliver are views into Unfinished, so nothing is erased until the loop
    // is done. The limit below then counts only the incomplete rest.
    Unfinished.erase(Unfinished.begin(), Unfinished.end() - static_cast<std::ptrdiff_t>(rest.size()));
    if (Unfinished.size() > MostUnfinishedBytes) Close();
}

void RoomLink::Deliver(ByteSpan frame) {
    std::optional<Message> message;
    try {
        message = Message::Deserialize(frame);
    } catch (const std::exception& error) {
        Log::Warning("The local server dropped a client that it could not understand: {}", error.what());
        return Close();
    }
    if (message->Type() == HeartbeatType) return HeartbeatEchoed();
    Online.Receive(shared_from_this(), *message);
}

void RoomLink::HeartbeatEchoed() {
    // An echo that answers no heartbeat is ignored.
    if (!HeartbeatSentAt) return;
    Ping = static_cast<int>((Clock::now() - *HeartbeatSentAt) / 1ms);
    HeartbeatSentAt.reset();
    WriteNext();
}

void RoomLink::MeasurePingLater() {
    PingTimer.expires_after(PingInterval);
    PingTimer.async_wait([self = shared_from_this()](auto error) {
        if (error || self->Closed) return;
        self->PingWanted = true;
        self->WriteNext();
        self->MeasurePingLater();
    });
}

void RoomLink::Write(const Bytes& frame) {
    if (Closed) return;
    QueuedBytes += frame.size();
    if (QueuedBytes > MostQueuedBytes) return Close();
    Queue.push_back(frame);
    WriteNext();
}

void RoomLink::WriteNext() {
    // After a heartbeat, both the end of the write and the echo must come, in either order; the
    // later one starts the next chunk.
    if (Closed || Writing || HeartbeatSentAt) return;
    FillChunk();
    if (Chunk.empty()) return;

    // Keeps FillChunk from changing Chunk while asio still reads from it.
    Writing = true;
    asio::async_write(Socket, asio::buffer(Chunk), [self = shared_from_this()](auto error, std::size_t) {
        if (error) return self->Close();
        const auto resume = [self](asio::error_code) {
            self->Writing = false;
            self->WriteNext();
        };
        if (self->FrameOffset == 0) return resume({});
        self->PauseTimer.expires_after(PiecePause);
        self->PauseTimer.async_wait(resume);
    });
}

void RoomLink::FillChunk() {
    Chunk.clear();
    bool windowFull = false;
    while (!Queue.empty()) {
        const Bytes& frame = Queue.front();
        // With 10000 bytes sent, a frame of 8000 would make 18000, above 16384, so a heartbeat
        // goes first. An empty window takes a frame of any size, or one above the window could
        // never start.
        windowFull = FrameOffset == 0 && BytesSinceHeartbeat > 0 && BytesSinceHeartbeat + frame.size() > WindowBytes;
        if (windowFull) break;

        // A frame of 20000 bytes goes out as four pieces of 4096 and one of 3616; one that fits
        // the window goes whole.
        const std::size_t count =
            std::min(frame.size() - FrameOffset, frame.size() > WindowBytes ? PieceBytes : WindowBytes);
        Chunk.insert(Chunk.end(), frame.begin() + FrameOffset, frame.begin() + FrameOffset + count);
        BytesSinceHeartbeat += count;
        QueuedBytes -= count;
        FrameOffset += count;
        if (FrameOffset < frame.size()) return;
        FrameOffset = 0;
        Queue.pop_front();
    }
    // The wish for a ping is cleared even when the window is full, so one heartbeat serves both.
    // In the middle of a large frame, the return above leaves it set for later.
    if (!std::exchange(PingWanted, false) && !windowFull) return;

    const Bytes heartbeat = Message::Serialize(Message(HeartbeatType));
    Chunk.insert(Chunk.end(), heartbeat.begin(), heartbeat.end());
    BytesSinceHeartbeat = 0;
    HeartbeatSentAt = Clock::now();
}

}  // namespace vh::server
