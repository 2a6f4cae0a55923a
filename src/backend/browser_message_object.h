#pragma once

#include <string>
#include <string_view>

#include "engine/base/byte_reader.h"
#include "engine/base/event.h"

namespace vh {

/// In a browser the page owns the socket, and tells the game what happens to it by calling this object.
class BrowserMessageObject final : public Owner {
public:
    explicit BrowserMessageObject(std::string name) : Name(std::move(name)) {}

    void JS_OnConnect() const { OnConnectedDispatcher.Raise(); }
    void JS_OnError() const { OnErrorDispatcher.Raise(); }
    void JS_OnDisconnect() const { OnDisconnectDispatcher.Raise(); }
    /// The bytes come as decimal numbers joined by "-". Anything else throws.
    void JS_OnMessage(std::string_view text) const;

    const std::string Name;
    Event<> OnConnectedDispatcher;
    Event<> OnErrorDispatcher;
    Event<> OnDisconnectDispatcher;
    Event<Bytes> OnMessageDispatcher;
};

}  // namespace vh
