#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/byte_reader.h"

namespace vh::test {

class TestGame;
class TestServer;

/// The running game, signed in to the local server in one of a few scenes, to which the bytes of an input say what a
/// hostile room would: which scene, which window is open, which stored rows hold what, and then a run of well-framed
/// messages of the types that the game reads, with any values, in any order. Whatever they say, the game must log an
/// error or show the disconnected notice, and go on.
///
/// The games are kept from one input to the next and made again when they lose the room or grow too full.
class HostileRoom {
public:
    HostileRoom();
    ~HostileRoom();
    HostileRoom(const HostileRoom&) = delete;
    HostileRoom& operator=(const HostileRoom&) = delete;

    struct Outcome {
        int LoggedErrors = 0;
        /// The room connection ended, and the notice or the loading screen tells of it.
        bool Disconnected = false;
        /// After the input the game still shows either its scene with the player or the disconnected notice.
        bool Sound = false;
    };
    Outcome Play(ByteSpan input);

    /// The types of room message that the game reads, the input's first choice of each message.
    static const std::vector<std::string>& MessageTypes();
    static const std::vector<std::string>& Windows();

private:
    struct Scene;
    Scene& Enter(std::size_t scene);

    std::unique_ptr<TestServer> Server;
    std::vector<std::unique_ptr<Scene>> Scenes;
};

}  // namespace vh::test
