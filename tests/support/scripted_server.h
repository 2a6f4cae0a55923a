#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/net/encoding.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace vh::test {

struct SeenRequest {
    /// "POST /SignUp"
    std::string Line;
    /// By lower-case name.
    TextMap Headers;
    std::string Body;
};

/// A loopback port whose every byte the test writes by hand, for what a sound server would never do. It talks to one
/// client at a time, runs the game while it waits, and throws when nothing comes.
class ScriptedServer {
public:
    explicit ScriptedServer(TestGame& game);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t Port() const { return m_Port; }
    void Write(std::string_view bytes);
    void HangUp();
    void StopListening();
    /// Whether the client closes its end.
    [[nodiscard]] bool SeesHangUp();

    // As a room server.
    Message NextMessage();
    void Send(const Message& message) { Write(AsText(Message::Serialize(message))); }

    // As a web server.
    SeenRequest NextRequest();
    void Reply(int status, std::string_view body);
    /// Waits for a request, answers it and gives it.
    SeenRequest Answer(int status, std::string_view body);

private:
    /// False at the end of the stream.
    bool Poll();
    void WaitFor(const std::function<bool()>& enough);
    std::string TakeUpTo(std::string_view marker);

    TestGame& Game;
    int Listener = -1, Peer = -1;
    std::uint16_t m_Port = 0;
    std::string Received;
};

/// Collects what a `Callback` is given.
template <class T>
struct Caught : Owner {
    operator Callback<T>() {
        return {this, [this](const T& value) { All.push_back(value); }};
    }
    /// Runs the game until one more has come, and takes it.
    T Next(TestGame& game) {
        if (!game.WaitUntil([&] { return !All.empty(); }, 10)) throw GameError("The callback did not run.");
        T first = All.front();
        All.erase(All.begin());
        return first;
    }

    std::vector<T> All;
};

}  // namespace vh::test
