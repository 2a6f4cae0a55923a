#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "localserver/world/web.h"

namespace httplib {
class Server;
}

namespace vh::server {

/// Serves HTTP on the loopback address, calling `answer` from threads of its own.
class WebListener {
public:
    /// Port 0 picks a free one. Throws when the port is taken.
    WebListener(int port, std::function<WebReply(const WebRequest&)> answer);
    ~WebListener();

    int Port() const { return m_Port; }

private:
    std::unique_ptr<httplib::Server> Http;
    int Socket = -1;
    int m_Port = 0;
    std::thread Thread;
};

}  // namespace vh::server
