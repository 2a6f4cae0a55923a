/*
 * Gives native builds a page socket that ignores every operation and reports an error to its
 * receiver.
 */
#include "engine/net/page_socket.h"
#include "engine/base/mailbox.h"

namespace vh {
namespace {

class NoSocket final : public TcpSocket {
public:
    void StartReceiving(std::size_t, std::function<void(ByteSpan)>) override {}
    void Send(Bytes) override {}
    void Close() override {}
};

}  // namespace

TcpSocket::Pointer PageSocket::Open(const std::string&, const std::string& receiver) {
    // Posted, so the caller has its socket before the error arrives.
    Mailbox::OfThisRun()->Post([receiver] { PageEntries::Call(receiver, "JS_OnError", ""); });
    return std::make_shared<NoSocket>();
}

}  // namespace vh
