/*
 * Accepts WebSocket connections on the loopback address and relays each to the room port. A
 * Bridged reads the HTTP handshake, checks it, connects to the room and only then agrees to the
 * upgrade. From there two read loops run side by side: browser frames are unmasked and written to
 * the room as plain bytes, and room bytes are wrapped in binary frames. Each direction has its own
 * write queue, and both share the flags that end the connection.
 */
#include "localserver/net/socket_bridge.h"

#include <openssl/sha.h>

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/write.hpp>
#include <deque>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"

namespace vh::server {
namespace {

using asio::ip::tcp;

constexpr std::size_t MostHandshakeBytes = 8192;
// Checked against the announced length, before the payload has arrived.
constexpr std::size_t MostFrameBytes = 1 << 20;
constexpr std::string_view HandshakeEnd = "\r\n\r\n";
// Fixed by the WebSocket standard; with any other value browsers reject the handshake.
constexpr std::string_view AcceptSalt = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

enum Opcode : std::uint8_t { Continuation = 0, TextFrame = 1, BinaryFrame = 2, CloseFrame = 8, Ping = 9, Pong = 10 };

/// The value of one header of a request, matched without regard to case; empty when it is missing.
std::string HeaderValue(std::string_view request, std::string_view name) {
    for (std::string_view rest = request; !rest.empty();) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        // The last header has no line break, because the handshake's end was cut off; the rest is
        // then used up whole.
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 2);
        const std::size_t colon = line.find(':');
        if (colon != line.npos && ToLower(Trim(line.substr(0, colon))) == ToLower(name)) {
            return std::string(Trim(line.substr(colon + 1)));
        }
    }
    return {};
}

// The list is lowered but the token is not, so pass it in lower case: "keep-alive, Upgrade" has
// "upgrade".
bool HasToken(const std::string& list, std::string_view token) {
    for (const std::string& part : Split(ToLower(list), ',')) {
        if (Trim(part) == token) return true;
    }
    return false;
}

// Builds one complete, unmasked frame, as a server must send it. The length takes the shortest
// form: 125 is one byte, 300 becomes 126, 1, 44, and 70000 becomes 127 and eight bytes, the
// highest first.
Bytes Frame(Opcode opcode, ByteSpan payload) {
    Bytes frame{static_cast<std::uint8_t>(0x80 | opcode)};
    const std::size_t size = payload.size();
    if (size < 126) {
        frame.push_back(static_cast<std::uint8_t>(size));
    } else if (size <= 0xffff) {
        frame.insert(frame.end(), {126, static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)});
    } else {
        frame.push_back(127);
        for (int shift = 56; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(size >> shift));
    }
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

/// One browser's WebSocket and its connection to the room port.
class Bridged final : public std::enable_shared_from_this<Bridged> {
public:
    Bridged(tcp::socket browser, int roomPort, const std::vector<std::string>& allowedOrigins)
        : Browser(std::move(browser)),
          Room(Browser.get_executor()),
          RoomPort(roomPort),
          AllowedOrigins(allowedOrigins) {}

    void Start() { ReadHandshake(); }

private:
    void ReadHandshake() {
        Browser.async_read_some(asio::buffer(Incoming), [self = shared_from_this()](auto error, std::size_t count) {
            if (error) return self->Close();
            self->Request.append(reinterpret_cast<const char*>(self->Incoming.data()), count);
            const std::size_t end = self->Request.find(HandshakeEnd);
            if (end != std::string::npos) {
                // Bytes that came in the same read after the blank line are already WebSocket
                // frames; they are kept for the TakeFrames call in Answer.
                self->Pending.assign(self->Request.begin() + static_cast<std::ptrdiff_t>(end + HandshakeEnd.size()),
                                     self->Request.end());
                self->Request.resize(end);
                return self->Answer();
            }
            if (self->Request.size() > MostHandshakeBytes) return self->Refuse("431 Request Header Fields Too Large");
            self->ReadHandshake();
        });
    }

    void Answer() {
        const std::string key = HeaderValue(Request, "Sec-WebSocket-Key");
        const std::string origin = HeaderValue(Request, "Origin");
        const bool upgrade = Request.starts_with("GET ") && HasToken(HeaderValue(Request, "Upgrade"), "websocket") &&
                             HasToken(HeaderValue(Request, "Connection"), "upgrade") &&
                             HeaderValue(Request, "Sec-WebSocket-Version") == "13" && !key.empty();
        if (!upgrade) return Refuse("400 Bad Request");
        // Any other site that the player visits could otherwise play in the player's name.
        const bool allowed = origin.empty() || std::find(AllowedOrigins.begin(), AllowedOrigins.end(),
                                                         ToLower(origin)) != AllowedOrigins.end();
        if (!allowed) return Refuse("403 Forbidden");

        // The standard's proof that the server understood the request: the SHA-1 of key and salt,
        // 20 bytes, in Base64.
        const std::string salted = key + std::string(AcceptSalt);
        Bytes digest(SHA_DIGEST_LENGTH);
        SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
        const std::string reply =
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            ToBase64(digest) + "\r\n\r\n";
        const tcp::endpoint room{asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(RoomPort)};
        // The room is connected before the browser gets its 101, so a failure can still be told as
        // an HTTP status.
        Room.async_connect(room, [self = shared_from_this(), reply](auto error) {
            if (error) return self->Refuse("503 Service Unavailable");
            asio::error_code ignored;
            self->Room.set_option(tcp::no_delay(true), ignored);
            self->Browser.set_option(tcp::no_delay(true), ignored);
            // The reply must be queued first, since ReadRoom and TakeFrames may queue frames,
            // which have to follow it. TakeFrames runs before the first read to use what came with
            // the handshake.
            self->ToBrowser(Bytes(reply.begin(), reply.end()));
            self->ReadRoom();
            self->TakeFrames();
            if (!self->Closed) self->ReadBrowser();
        });
    }

    void Refuse(const std::string& status) {
        const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        // Set before the write, whose handler closes both sockets once the browser's queue is
        // empty.
        ClosingAfterWrites = true;
        ToBrowser(Bytes(reply.begin(), reply.end()));
    }

    void ReadBrowser() {
        Browser.async_read_some(asio::buffer(Incoming), [self = shared_from_this()](auto error, std::size_t count) {
            if (error) return self->Close();
            self->Pending.insert(self->Pending.end(), self->Incoming.begin(), self->Incoming.begin() + count);
            self->TakeFrames();
            if (!self->Closed) self->ReadBrowser();
        });
    }

    /// A browser masks every frame; what it sends in data frames goes on as one stream.
    void TakeFrames() {
        while (!Closed && !ClosingAfterWrites) {
            if (Pending.size() < 2) return;
            const auto opcode = static_cast<Opcode>(Pending[0] & 0x0f);
            const bool masked = (Pending[1] & 0x80) != 0;
            // A length of 126 or 127 means that the real one follows in 2 or 8 bytes, the highest
            // first. For 126, 1, 44 the size is 300 and the offset 4; the mask is then at 4 and
            // the payload at 8, which makes 308 bytes in all.
            std::size_t size = Pending[1] & 0x7f, offset = 2;
            const std::size_t extra = size == 126 ? 2 : size == 127 ? 8 : 0;
            if (Pending.size() < offset + extra) return;
            if (extra > 0) size = 0;
            for (std::size_t i = 0; i < extra; ++i) size = (size << 8) | Pending[offset + i];
            offset += extra;
            // Must come before the sum below, which a huge announced size could overflow.
            if (!masked || size > MostFrameBytes) return Close();
            // An incomplete frame stays in Pending, and its header is parsed again after the next
            // read.
            if (Pending.size() < offset + 4 + size) return;
            // Points into Pending, so the frame is erased only after the payload is unmasked.
            const std::uint8_t* mask = &Pending[offset];
            Bytes payload(size);
            for (std::size_t i = 0; i < size; ++i) payload[i] = Pending[offset + 4 + i] ^ mask[i % 4];
            Pending.erase(Pending.begin(), Pending.begin() + static_cast<std::ptrdiff_t>(offset + 4 + size));

            switch (opcode) {
                // The room gets a stream, so the limits of frames and messages need not be kept
                // and a continuation is like any other data.
                case Continuation:
                case TextFrame:
                case BinaryFrame: ToRoom(std::move(payload)); break;
                case Ping: ToBrowser(Frame(Pong, payload)); break;
                case Pong: break;
                default:
                    // A close frame, or an opcode not listed above, is answered with a close frame
                    // and ends the parsing.
                    ClosingAfterWrites = true;
                    ToBrowser(Frame(CloseFrame, {}));
                    return;
            }
        }
    }

    void ReadRoom() {
        Room.async_read_some(asio::buffer(FromRoom), [self = shared_from_this()](auto error, std::size_t count) {
            if (error) {
                // The room's end is told to the browser after what is already queued. When Close
                // itself caused the error, Write drops the frame.
                self->ClosingAfterWrites = true;
                return self->ToBrowser(Frame(CloseFrame, {}));
            }
            self->ToBrowser(Frame(BinaryFrame, ByteSpan(self->FromRoom.data(), count)));
            self->ReadRoom();
        });
    }

    void ToBrowser(Bytes bytes) { Write(Browser, BrowserQueue, std::move(bytes)); }
    void ToRoom(Bytes bytes) { Write(Room, RoomQueue, std::move(bytes)); }

    // Only one write may run on a socket at a time, or their bytes could mix. A queue that was not
    // empty has a write under way, whose handler takes the next entry.
    void Write(tcp::socket& socket, std::deque<Bytes>& queue, Bytes bytes) {
        if (Closed) return;
        queue.push_back(std::move(bytes));
        if (queue.size() == 1) WriteNext(socket, queue);
    }

    void WriteNext(tcp::socket& socket, std::deque<Bytes>& queue) {
        // The entry stays at the front until it is written, because asio reads from it; adding to
        // the back of a deque does not move it.
        asio::async_write(socket, asio::buffer(queue.front()),
                          [self = shared_from_this(), &socket, &queue](auto error, std::size_t) {
                              if (error || self->Closed) return self->Close();
                              queue.pop_front();
                              if (!queue.empty()) return self->WriteNext(socket, queue);
                              // The room's writes end here too, so the browser's queue is checked
                              // by name.
                              if (self->ClosingAfterWrites && self->BrowserQueue.empty()) self->Close();
                          });
    }

    void Close() {
        // Several handlers may fail in turn, and only the first call acts. Closing the sockets
        // ends the pending operations, whose handlers then let go of the object.
        if (std::exchange(Closed, true)) return;
        asio::error_code ignored;
        Browser.close(ignored);
        Room.close(ignored);
    }

    tcp::socket Browser, Room;
    const int RoomPort;
    const std::vector<std::string> AllowedOrigins;
    // Incoming serves the handshake and then the browser's frames, never both at once. FromRoom is
    // separate because both sides are read at the same time.
    std::array<std::uint8_t, 16384> Incoming{}, FromRoom{};
    std::string Request;
    Bytes Pending;
    std::deque<Bytes> BrowserQueue, RoomQueue;
    bool ClosingAfterWrites = false;
    bool Closed = false;
};

}  // namespace

SocketBridge::SocketBridge(asio::io_context& io, int port, int roomPort, std::vector<std::string> allowedOrigins)
    : Acceptor(io), RoomPort(roomPort), AllowedOrigins(std::move(allowedOrigins)) {
    try {
        Acceptor = tcp::acceptor(io, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    } catch (const std::system_error& error) {
        throw GameError("Cannot listen on socket port {}: {}", port, error.code().message());
    }
    // Answer lowers the browser's origin before it compares, so these must be lower case too.
    for (std::string& origin : AllowedOrigins) origin = ToLower(origin);
    Accept();
}

void SocketBridge::Accept() {
    Acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        // Nothing here stores the connection; the handler of its first read keeps it alive. A
        // failed accept is passed over and the next one awaited.
        if (!error) std::make_shared<Bridged>(std::move(socket), RoomPort, AllowedOrigins)->Start();
        Accept();
    });
}

}  // namespace vh::server
