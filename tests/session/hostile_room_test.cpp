#include <gtest/gtest.h>

#include "support/expected_error.h"
#include "support/hostile_room.h"

namespace vh::test {
namespace {

/// An input of the running client's fuzzer worth playing on every run: one that once did harm, or one of a path that
/// the fuzzer seldom takes, and what the game does with it now.
struct KeptInput {
    const char* What;
    Bytes Input;
    bool Disconnects;
};

Bytes Hex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

const KeptInput Kept[] = {
    {"the server goes down in the middle of a conversation", Hex("0100004e020005526976616c0003627965fefe"), true},
    {"a billboard's picture claims to be 20000 pixels square, with the billboards open",
     Hex("00000b2d0202010000000700004e2000004e2000002d0202020000000700000002000000020000"), false},
};

TEST(HostileRoom, KeptInputsEndInALoggedErrorOrTheNotice) {
    const ExpectedError anything("", ExpectedError::Need::Maybe);
    HostileRoom room;
    for (const KeptInput& kept : Kept) {
        SCOPED_TRACE(kept.What);
        const HostileRoom::Outcome outcome = room.Play(kept.Input);
        EXPECT_TRUE(outcome.Sound);
        EXPECT_EQ(outcome.Disconnected, kept.Disconnects);
    }
}

}  // namespace
}  // namespace vh::test
