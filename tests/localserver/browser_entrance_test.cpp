/*
 * Checks both ways in for a browser: the web port, which serves the page, its settings and the
 * game's requests, and the socket port, where an HTTP request is upgraded to a WebSocket that
 * carries the game's messages. RawSocket plays the browser over a blocking loopback connection. A
 * test writes a Handshake, takes the answer with ReadHandshake and only then trades frames through
 * WriteFrame and TakeFrames; all reading goes through the one buffer `Received`.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "support/paths.h"
#include "support/test_server.h"
#include "support/web_queries.h"

namespace vh::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class BrowserEntrance : public testing::Test {
protected:
    void SetUp() override {
        WriteFileAtomically(Page.Path() / "index.html", "<!doctype html><title>Vorunhale</title>");
        server.LetBrowsersIn(Page.Path());
        server.AddCharacter("Webby");
    }

    HttpResponse Ask(const std::string& path, TextMap headers = {}) {
        return Fetch(game, {fmt::format("http://127.0.0.1:{}{}", server.WebPort(), path), std::move(headers)});
    }
    std::string Origin() const { return fmt::format("http://127.0.0.1:{}", server.WebPort()); }

    // Declared before the server, and so destroyed after it: the folder outlives the server that
    // was given its path.
    TemporaryFolder Page;
    TestServer server;
    TestGame game;
};

/// A browser's side of a WebSocket, in the fewest lines that show the bytes.
class RawSocket {
public:
    explicit RawSocket(int port) : Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // A server that stays silent makes `recv` fail after 30 seconds, so a test cannot block in
        // it for ever.
        constexpr timeval Patience{.tv_sec = 30};
        setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
        const sockaddr_in address{AF_INET, htons(Wrap<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawSocket() { close(Socket); }

    // Without MSG_NOSIGNAL, writing to a server that has already hung up would end the whole test
    // process with SIGPIPE.
    void Write(std::string_view bytes) const { send(Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What the server sends until it has sent `enough` bytes or hangs up.
    std::string Read(std::size_t enough) {
        // `enough` counts what is already in the buffer, so a caller who wants news asks for
        // `Received.size() + 1`. The bytes stay in the buffer; the caller gets a copy, which may
        // be longer than asked for.
        while (Received.size() < enough) {
            std::array<char, 4096> buffer;
            const ssize_t count = recv(Socket, buffer.data(), buffer.size(), 0);
            // Zero means that the server hung up, and a negative count an error or the timeout;
            // either way the caller gets what had come until then.
            if (count <= 0) break;
            Received.append(buffer.data(), count);
        }
        return Received;
    }
    std::string ReadHandshake() {
        while (Received.find("\r\n\r\n") == std::string::npos && Read(Received.size() + 1).size() > 0) continue;
        const std::size_t end = Received.find("\r\n\r\n");
        std::string head = Received.substr(0, end);
        // The first frames may have arrived together with the head. Only the head and its blank
        // line, four bytes, are cut off, and the rest waits for TakeFrames.
        Received.erase(0, end == std::string::npos ? Received.size() : end + 4);
        return head;
    }

    /// As a browser sends it: masked.
    void WriteFrame(std::uint8_t opcode, ByteSpan payload) const {
        // Each payload byte is XORed with one of these four in turn, so byte 4 meets `mask[0]`
        // again. The mask travels in the frame, which lets the server undo it.
        const std::uint8_t mask[4] = {0x37, 0xfa, 0x21, 0x3d};
        // The high bit marks the last fragment of a message and the low four bits hold the opcode:
        // a binary frame, opcode 2, starts with 0x82.
        std::string frame{static_cast<char>(0x80 | opcode)};
        // The high bit of the second byte says that the frame is masked, which leaves seven bits
        // for the length. From 126 bytes on, the value 126 stands there and the length follows in
        // two bytes, high byte first: 300 becomes 0x01 0x2c. A payload must therefore stay below
        // 65,536 bytes.
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(payload.size() >> 8);
            frame += static_cast<char>(payload.size() & 0xff);
        }
        frame.append(reinterpret_cast<const char*>(mask), 4);
        for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
        Write(frame);
    }

    /// The payloads of the binary frames received so far, joined, and the opcodes of all that came.
    std::pair<Bytes, std::string> TakeFrames() {
        Bytes payload;
        std::string opcodes;
        while (Received.size() >= 2) {
            std::size_t size = static_cast<std::uint8_t>(Received[1]) & 0x7f, offset = 2;
            if (size == 126)
                size = (std::size_t(std::uint8_t(Received[2])) << 8) | std::uint8_t(Received[3]), offset = 4;
            if (size == 127) break;
            // The rest of this frame has not come yet, so it stays in the buffer, head included,
            // for a later call.
            if (Received.size() < offset + size) break;
            const int opcode = Received[0] & 0x0f;
            opcodes += std::to_string(opcode) + " ";
            // Other opcodes are only noted, so that the answer to a ping does not end up amid the
            // bytes of the game's messages.
            if (opcode == 2) payload.insert(payload.end(), Received.begin() + offset, Received.begin() + offset + size);
            Received.erase(0, offset + size);
        }
        return {payload, opcodes};
    }

    const int Socket;
    std::string Received;
};

// An empty origin leaves the header out altogether. `Connection` lists two words, so the server
// has to find Upgrade within a list.
std::string Handshake(const std::string& origin) {
    return "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
           (origin.empty() ? "" : "Origin: " + origin + "\r\n") + "\r\n";
}

TEST_F(BrowserEntrance, APageOfTheServerJoinsARoomThroughItsSocket) {
    RawSocket page(server.SocketPort());
    page.Write(Handshake(Origin()));
    const std::string answer = page.ReadHandshake();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 101"));
    // The WebSocket standard derives this value from the request's key by a fixed hash, and
    // Handshake always sends the same key.
    EXPECT_THAT(answer, HasSubstr("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));

    const Bytes join = Message::Serialize(Message("*createJoinRoom", "1", "Webby", TestServer::Password, "", "|"));
    // Split over two frames, as the stream may be.
    page.WriteFrame(2, ByteSpan(join).first(5));
    page.WriteFrame(2, ByteSpan(join).subspan(5));
    page.WriteFrame(9, AsBytes("ping"));
    Bytes received;
    std::string opcodes;
    ASSERT_TRUE(game.WaitUntil([&] {
        // Waits for at least one more byte, then takes whatever frames are whole. The search runs
        // over all payloads joined, since a message may be spread over several frames.
        page.Read(page.Received.size() + 1);
        auto [payload, codes] = page.TakeFrames();
        received.insert(received.end(), payload.begin(), payload.end());
        opcodes += codes;
        return Contains(AsText(received), "*joinDataConfirm");
    }));
    EXPECT_THAT(opcodes, HasSubstr("10 ")) << "The ping is answered.";
    const MessageRun run = Message::FindFullMessages(received);
    ASSERT_FALSE(run.Messages.empty());
    EXPECT_EQ(run.Messages.front().Type(), "*joinDataConfirm");
}

TEST_F(BrowserEntrance, OtherSitesAndOtherSpeakersAreTurnedAway) {
    // The second origin differs from the server's own by its port alone, the third request asks
    // for no upgrade, and the last never ends its head, so it has to be refused for its size.
    const std::pair<std::string, std::string> cases[] = {
        {Handshake("http://elsewhere.example"), "HTTP/1.1 403"},
        {Handshake(fmt::format("http://127.0.0.1:{}", server.WebPort() + 1)), "HTTP/1.1 403"},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 400"},
        {"GET / HTTP/1.1\r\nX: " + std::string(9000, 'x'), "HTTP/1.1 431"},
    };
    // Each request gets a connection of its own, so no refusal can affect the next.
    for (const auto& [request, status] : cases) {
        RawSocket page(server.SocketPort());
        page.Write(request);
        EXPECT_THAT(page.ReadHandshake(), StartsWith(status)) << request;
    }
}

TEST_F(BrowserEntrance, TheWebPortServesThePageAndAnswersOnlyItsOwnPages) {
    EXPECT_THAT(Ask("/play/index.html").Body, HasSubstr("<title>Vorunhale</title>"));
    // SetUp writes only index.html, so these settings come from the server itself. They tell the
    // page which port and access key to use, which is why another host name must not get them.
    const HttpResponse settings = Ask("/play/settings.toml");
    EXPECT_EQ(settings.Status, HttpResponse::Ok);
    EXPECT_THAT(settings.Body, HasSubstr(fmt::format("room_port = {}", server.SocketPort())));
    EXPECT_THAT(settings.Body, HasSubstr(server.Keys().AccessKey));
    // A name that a stranger's site resolves to this machine gets nothing.
    EXPECT_EQ(Ask("/play/settings.toml", {{"Host", fmt::format("rebound.example:{}", server.WebPort())}}).Status, 403);

    // The path is the same three times, so the Origin header alone decides the answer.
    EXPECT_EQ(Ask("/Time", {{"Origin", "http://elsewhere.example"}}).Status, 403);
    EXPECT_EQ(Ask("/Time", {{"Origin", Origin()}}).Status, HttpResponse::Ok);
    EXPECT_EQ(Ask("/Time").Status, HttpResponse::Ok) << "The game's own requests name no page.";
}

}  // namespace
}  // namespace vh::test
