/*
 * Plays the far end of a loopback connection by hand, as a room server or a web server. Each wait
 * runs the game's frames and polls between them: Poll accepts the client and gathers its bytes in
 * Received. NextMessage and NextRequest cut that buffer at markers. HangUp drops both the client
 * and its unread bytes, so that the next client starts afresh.
 */
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/numbers.h"

namespace vh::test {
namespace {

constexpr double PatienceSeconds = 10;

void Close(int& descriptor) {
    // The exchange leaves -1 behind, so the destructor may hang up again after the test has done
    // so.
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

}  // namespace

ScriptedServer::ScriptedServer(TestGame& game)
    : Game(game), Listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port stays 0, for which the system picks a free one; getsockname then writes the chosen
    // port back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const plain = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(Listener, plain, size) || listen(Listener, SOMAXCONN) || getsockname(Listener, plain, &size)) {
        throw GameError("There is no free port to listen on.");
    }
    m_Port = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
    HangUp();
    StopListening();
}

void ScriptedServer::Write(std::string_view bytes) {
    WaitFor([&] { return Peer >= 0; });
    // Without MSG_NOSIGNAL, a client that has already closed would end the test program with
    // SIGPIPE.
    send(Peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedServer::HangUp() {
    Close(Peer);
    Received.clear();
}

void ScriptedServer::StopListening() { Close(Listener); }

bool ScriptedServer::SeesHangUp() {
    // Poll is also true while no client has come, so the wait cannot take that for a closed end.
    const bool closed = Game.WaitUntil([&] { return !Poll(); }, PatienceSeconds);
    HangUp();
    return closed;
}

Message ScriptedServer::NextMessage() { return Message::Deserialize(AsBytes(TakeUpTo(Message::EOF_MARKER))); }

SeenRequest ScriptedServer::NextRequest() {
    SeenRequest request{ReplaceAll(TakeUpTo("\r\n"), " HTTP/1.1", "")};
    for (std::string line; !(line = TakeUpTo("\r\n")).empty();) {
        const std::size_t colon = line.find(':');
        request.Headers.Set(ToLower(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    }
    const std::size_t length = Parse<std::size_t>(request.Headers.ValueOr("content-length")).value_or(0);
    WaitFor([&] { return Received.size() >= length; });
    request.Body = std::exchange(Received, {});
    return request;
}

void ScriptedServer::Reply(int status, std::string_view body) {
    Write(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    HangUp();
}

SeenRequest ScriptedServer::Answer(int status, std::string_view body) {
    SeenRequest request = NextRequest();
    Reply(status, body);
    return request;
}

bool ScriptedServer::Poll() {
    if (Peer < 0) Peer = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (Peer < 0) return true;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(Peer, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) Received.append(buffer, buffer + count);
    // recv gives -1 with EAGAIN when the client is merely quiet, and 0 when it has closed.
    return count < 0 && errno == EAGAIN;
}

void ScriptedServer::WaitFor(const std::function<bool()>& enough) {
    // Poll's result is dropped, so bytes that came before the client closed still count.
    const auto polled = [&] { return Poll(), enough(); };
    if (!Game.WaitUntil(polled, PatienceSeconds)) throw GameError("The client did not send what was expected.");
}

std::string ScriptedServer::TakeUpTo(std::string_view marker) {
    WaitFor([&] { return Contains(Received, marker); });
    std::string taken = Received.substr(0, Received.find(marker));
    // For "GET / HTTP/1.1\r\n" this removes 14 + 2 characters, and the next call starts right
    // after the marker.
    Received.erase(0, taken.size() + marker.size());
    return taken;
}

}  // namespace vh::test
