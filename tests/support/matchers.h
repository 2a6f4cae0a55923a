#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "backend/message.h"

namespace vh {

/// How GoogleTest shows a message.
inline void PrintTo(const Message& message, std::ostream* out) {
    *out << message.Type() << ' ' << testing::PrintToString(message.Properties());
}

namespace test {

/// `EXPECT_THAT([&] { ... }, Raises("part of the text"))`
inline auto Raises(const std::string& part) { return testing::ThrowsMessage<GameError>(testing::HasSubstr(part)); }

}  // namespace test
}  // namespace vh
