/*
 * Opens WebSockets in the page's script and ties each to a C++ socket object by a number. Sends
 * and closes go down with that number, while events come up as three strings through
 * `vh_page_call`. The script's table holds a socket until it closes; after that its number finds
 * nothing, and sends and closes do nothing.
 */
#include <emscripten.h>

#include "engine/net/page_socket.h"

// The page's half of a room connection. Received bytes travel as text, the form that the entry points take.
// clang-format off
EM_JS(int, vh_socket_open, (const char* url, const char* receiver), {
    const name = UTF8ToString(receiver);
    const call = function(entry, text) {
        // The three copies live on the heap only for this call, so a handler must copy whatever
        // text it keeps.
        const object = allocateUTF8(name);
        const which = allocateUTF8(entry);
        const argument = allocateUTF8(text);
        _vh_page_call(object, which, argument);
        _free(object);
        _free(which);
        _free(argument);
    };
    const sockets = Module.pageSockets = Module.pageSockets || {next: 1};
    const id = sockets.next++;
    let socket;
    try {
        socket = new WebSocket(UTF8ToString(url));
    } catch (error) {
        // The constructor throws on an address it cannot accept. The delay lets the caller get its
        // socket first, whose number then has no entry in the table.
        setTimeout(function() { call("JS_OnError", ""); }, 0);
        return id;
    }
    socket.binaryType = "arraybuffer";
    sockets[id] = socket;
    socket.onopen = function() { call("JS_OnConnect", ""); };
    socket.onerror = function() { call("JS_OnError", ""); };
    socket.onclose = function() {
        delete sockets[id];
        call("JS_OnDisconnect", "");
    };
    socket.onmessage = function(event) { call("JS_OnMessage", new Uint8Array(event.data).join("-")); };
    return id;
});

// State 1 means open. Bytes sent before "JS_OnConnect" are dropped, not queued.
EM_JS(void, vh_socket_send, (int id, const unsigned char* bytes, int length), {
    const socket = Module.pageSockets && Module.pageSockets[id];
    if (socket && socket.readyState == 1) socket.send(HEAPU8.slice(bytes, bytes + length));
});

EM_JS(void, vh_socket_close, (int id), {
    const socket = Module.pageSockets && Module.pageSockets[id];
    if (socket) socket.close();
});
// clang-format on

namespace vh {
namespace {

class WebSocketOfPage final : public TcpSocket {
public:
    explicit WebSocketOfPage(int id) : Id(id) {}

    // Received bytes go to the receiver's entry points, so this callback is not kept.
    void StartReceiving(std::size_t, std::function<void(ByteSpan)>) override {}
    void Send(Bytes bytes) override { vh_socket_send(Id, bytes.data(), static_cast<int>(bytes.size())); }
    void Close() override { vh_socket_close(Id); }

private:
    const int Id;
};

}  // namespace

TcpSocket::Pointer PageSocket::Open(const std::string& url, const std::string& receiver) {
    return std::make_shared<WebSocketOfPage>(vh_socket_open(url.c_str(), receiver.c_str()));
}

}  // namespace vh

extern "C" EMSCRIPTEN_KEEPALIVE void vh_page_call(const char* object, const char* entry, const char* text) {
    vh::PageEntries::Call(object, entry, text);
}
