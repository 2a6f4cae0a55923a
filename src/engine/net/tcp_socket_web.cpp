#include "engine/base/mailbox.h"
#include "engine/net/tcp_socket.h"

namespace vh {

// A page has no plain sockets: its connections are `PageSocket`s.
void TcpSocket::Connect(const std::string&, std::uint16_t, Callback<Pointer> done) {
    Mailbox::OfThisRun()->Post([done = std::move(done)] { done(nullptr); });
}

}  // namespace vh
