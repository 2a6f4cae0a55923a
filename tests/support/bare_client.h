#pragma once

#include "engine/net/encoding.h"
#include "support/test_server.h"

namespace vh {

void PrintTo(const Message& message, std::ostream* stream);

namespace test {

/// A room connection with no game behind it: for testing the server's rules, or as a cheap second player.
/// Every operation returns only when the server has dealt with it, so a test needs no waiting.
class BareClient {
public:
    /// Joins `area` with an account that exists.
    BareClient(const TestServer& server, const std::string& name, int area = 1, const TextMap& joinData = {},
               const std::string& password = TestServer::Password);
    ~BareClient();
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    /// Takes a `Message`, or a type and its values.
    template <class... Args>
    void Send(const Args&... args) {
        SendBytes(Message::Serialize(Message(args...)));
    }
    void SendBytes(ByteSpan bytes);
    void ChangeRoom(int area) { Send("*changeRoom", std::to_string(area), "|"); }
    void Disconnect();

    /// Everything that the server has sent since the last `Take`; with a type, the others are thrown away.
    std::vector<Message> Take(std::string_view type = {});
    bool IsConnected();
    /// The most bytes that one receive has brought.
    std::size_t LargestReceive() const { return m_LargestReceive; }

private:
    void Write(ByteSpan bytes) const;
    /// False once the server has hung up.
    bool Receive();
    void CatchUp();

    int Socket = -1;
    bool Ended = false;
    Bytes LeftOver;
    std::vector<Message> Inbox;
    std::size_t m_LargestReceive = 0;
};

}  // namespace test
}  // namespace vh
