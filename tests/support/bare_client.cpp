/*
 * A blocking TCP client on the loopback address that reads only while one of its operations runs.
 * An operation writes its bytes, then sends a probe and receives until the probe's answer comes
 * back or the connection ends; other messages wait in Inbox until Take. Heartbeats are answered on
 * the way, so a client that does nothing answers none.
 */
#include "support/bare_client.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vh {

// GoogleTest finds this by the message's namespace when it prints a failed comparison. Each value
// is followed by its type code.
void PrintTo(const Message& message, std::ostream* stream) {
    *stream << message.Type();
    for (const Message::Value& value : message.Properties()) {
        *stream << ' ' << std::visit([](const auto& held) { return testing::PrintToString(held); }, value) << ':'
                << static_cast<int>(Message::ValueToDataType(value));
    }
}

namespace test {
namespace {

constexpr timeval Patience{.tv_sec = 30};
/// The server answers in order, so the answer to this one shows that all before it has been dealt with.
constexpr const char* Probe = "debugPings";

}  // namespace

BareClient::BareClient(const TestServer& server, const std::string& name, int area, const TextMap& joinData,
                       const std::string& password)
    : Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    const sockaddr_in address{AF_INET, htons(Wrap<std::uint16_t>(server.RoomPort())), {htonl(INADDR_LOOPBACK)}};
    // A failed connection counts as ended, so later calls return without waiting for the server.
    Ended = connect(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;

    Message join("*createJoinRoom", std::to_string(area), name, password, "");
    for (const auto& [key, value] : joinData) join.Add(key, value);
    Send(join.Add("|"));
}

BareClient::~BareClient() {
    Disconnect();
    close(Socket);
}

void BareClient::SendBytes(ByteSpan bytes) {
    Write(bytes);
    CatchUp();
}

void BareClient::Disconnect() {
    // Closing only the writing side lets the server's last messages still be read, until it hangs
    // up too.
    shutdown(Socket, SHUT_WR);
    while (Receive()) continue;
}

std::vector<Message> BareClient::Take(std::string_view type) {
    CatchUp();
    std::erase_if(Inbox, [&](const Message& message) { return !type.empty() && message.Type() != type; });
    return std::exchange(Inbox, {});
}

bool BareClient::IsConnected() {
    CatchUp();
    return !Ended;
}

// Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the process
// by SIGPIPE.
void BareClient::Write(ByteSpan bytes) const { send(Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

bool BareClient::Receive() {
    if (Ended) return false;
    std::array<std::uint8_t, 1 << 17> buffer;
    const ssize_t count = recv(Socket, buffer.data(), buffer.size(), 0);
    if (count < 0 && errno == EAGAIN) ADD_FAILURE() << "The server did not answer.";
    if (count <= 0) return !(Ended = true);

    m_LargestReceive = std::max(m_LargestReceive, static_cast<std::size_t>(count));
    LeftOver.insert(LeftOver.end(), buffer.begin(), buffer.begin() + count);
    // A receive can end in the middle of a message; the incomplete bytes wait in LeftOver for the
    // next one.
    MessageRun run = Message::FindFullMessages(LeftOver);
    LeftOver = std::move(run.LeftOver);
    for (Message& message : run.Messages) {
        if (message.Type() == "*hb") {
            Write(Message::Serialize(message));
        } else {
            Inbox.push_back(std::move(message));
        }
    }
    return true;
}

void BareClient::CatchUp() {
    Write(Message::Serialize(Message(Probe)));
    const auto isAnswer = [](const Message& message) { return message.Type() == Probe; };
    while (Receive() && std::erase_if(Inbox, isAnswer) == 0) continue;
}

}  // namespace test
}  // namespace vh
