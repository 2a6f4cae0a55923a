#include "backend/browser_message_object.h"

#include "engine/base/numbers.h"

namespace vh {

void BrowserMessageObject::JS_OnMessage(std::string_view text) const {
    if (text.empty()) return;
    Bytes bytes;
    for (const std::string& number : Split(text, '-')) {
        const auto byte = Parse<std::uint8_t>(number);
        if (!byte) throw GameError("Number {} of the data from the page is not a byte.", bytes.size());
        bytes.push_back(*byte);
    }
    OnMessageDispatcher.Raise(bytes);
}

}  // namespace vh
