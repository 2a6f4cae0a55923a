#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/tcp_socket.h"

namespace vh {

/// In the browser the page's script reaches the game by naming an object and one of its entry points, with one text.
/// Natively nothing calls them but tests.
class PageEntries {
public:
    using Handler = std::function<void(std::string_view entry, std::string_view text)>;

    /// Until `Remove`; a later `Add` of the same name takes its place.
    static void Add(std::string object, Handler handler);
    static void Remove(std::string_view object);
    /// False when no object has that name. The handler's exceptions are logged.
    static bool Call(std::string_view object, std::string_view entry, std::string_view text);
};

/// A WebSocket that the page opens to `url`. Its news go to the entry points of the object named `receiver`:
/// "JS_OnConnect", "JS_OnError", "JS_OnDisconnect", and "JS_OnMessage" with the bytes as decimal numbers joined
/// by "-". The socket only sends; natively none can be opened, and the receiver hears "JS_OnError" on a later frame.
namespace PageSocket {
TcpSocket::Pointer Open(const std::string& url, const std::string& receiver);
}

}  // namespace vh
