#include <gtest/gtest.h>

#include "support/expected_error.h"
#include "support/hostile_room.h"

namespace vh::test {
namespace {

/// An input of the running client's fuzzer that once did harm, and what the game does with it now.
struct FoundInput {
    const char* Harm;
    Bytes Input;
    bool Disconnects;
};

Bytes Hex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

const FoundInput Found[] = {
    {"a hang-up after a private message ends in the notice", Hex("0100004e020005526976616c0003627965fefe"), true},
};

TEST(HostileRoom, WhatOnceDidHarmNowEndsInALoggedErrorOrTheNotice) {
    const ExpectedError anything("", ExpectedError::Need::Maybe);
    HostileRoom room;
    for (const FoundInput& found : Found) {
        SCOPED_TRACE(found.Harm);
        const HostileRoom::Outcome outcome = room.Play(found.Input);
        EXPECT_TRUE(outcome.Sound);
        EXPECT_EQ(outcome.Disconnected, found.Disconnects);
    }
}

}  // namespace
}  // namespace vh::test
