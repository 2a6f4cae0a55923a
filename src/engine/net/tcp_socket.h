#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/byte_reader.h"
#include "engine/base/callback.h"

namespace vh {

/// A connected stream of bytes. Its operations may be called from any thread and never wait. It closes with the run.
class TcpSocket {
public:
    using Pointer = std::shared_ptr<TcpSocket>;

    /// Connects over IPv4, with small writes sent at once. Calls back on a later frame, with null on failure.
    static void Connect(const std::string& host, std::uint16_t port, Callback<Pointer> done);

    virtual ~TcpSocket() = default;

    /// Hands over each receive, of at most `bufferSize` bytes, **on the network thread**. An empty one means that
    /// the peer closed the stream or that it broke.
    virtual void StartReceiving(std::size_t bufferSize, std::function<void(ByteSpan)> receive) = 0;
    /// Writes go out whole and in order. A failure is only logged: the receiving side reports the end.
    virtual void Send(Bytes bytes) = 0;
    /// What was sent before gets a moment to leave.
    virtual void Close() = 0;
};

}  // namespace vh
