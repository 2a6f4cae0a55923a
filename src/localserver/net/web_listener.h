#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "localserver/world/web.h"

namespace httplib {
class Server;
}

namespace vh::server {

/// Serves HTTP on the loopback address, calling `answer` from threads of its own. A request that comes from a page of
/// another site is refused, so that no site can act for the player.
class WebListener {
public:
    /// Port 0 picks a free one. Throws when the port is taken. The files of `pageFolder`, when given, are served
    /// under "/play/".
    WebListener(int port, std::function<WebReply(const WebRequest&)> answer,
                const std::filesystem::path& pageFolder = {});

    /// The addresses of its own pages, as a browser names them in "Origin".
    std::vector<std::string> Origins() const;
    ~WebListener();

    int Port() const { return m_Port; }

private:
    std::unique_ptr<httplib::Server> Http;
    int Socket = -1;
    int m_Port = 0;
    std::thread Thread;
};

}  // namespace vh::server
