#pragma once

#include <asio/ip/tcp.hpp>
#include <string>
#include <vector>

namespace vh::server {

/// Lets browsers into the rooms: each WebSocket on its port is carried, byte for byte, over a connection of its own to
/// the room port. Only pages of the web port may open one; a caller that names no page, as a tool does, may too.
class SocketBridge {
public:
    /// Port 0 picks a free one. Throws when the port is taken.
    SocketBridge(asio::io_context& io, int port, int roomPort, std::vector<std::string> allowedOrigins);

    int Port() const { return Acceptor.local_endpoint().port(); }

private:
    void Accept();

    asio::ip::tcp::acceptor Acceptor;
    int RoomPort;
    std::vector<std::string> AllowedOrigins;
};

}  // namespace vh::server
