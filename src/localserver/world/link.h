#pragma once

#include <optional>

#include "engine/base/byte_reader.h"

namespace vh::server {

/// The way to one client.
class Link {
public:
    virtual ~Link() = default;

    virtual void Write(const Bytes& frame) = 0;
    /// Ends the connection. The world hears of it later, never inside this call.
    virtual void Close() = 0;
    virtual std::optional<int> PingMilliseconds() const = 0;
};

}  // namespace vh::server
