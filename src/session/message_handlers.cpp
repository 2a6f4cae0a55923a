#include "session/message_handlers.h"

namespace vh {

bool MessageHandlers::Dispatch(const Message& message) {
    bool consumed = false, anyEnded = false;
    ++Depth;
    for (std::size_t i = 0, count = Entries.size(); i < count; ++i) {
        const Entry& entry = Entries[i];
        if (entry.Holder) {
            consumed |= Offer(entry.Holder, entry.Call, message);
        } else {
            anyEnded = true;
        }
    }
    if (--Depth == 0 && anyEnded) std::erase_if(Entries, [](const Entry& entry) { return !entry.Holder; });
    return consumed;
}

bool MessageHandlers::Offer(const Ref<Owner>& owner, const Handler& handler, const Message& message) {
    try {
        return handler(message);
    } catch (...) {
        Log::CurrentException(fmt::format("{}, handling \"{}\"", owner ? owner->LogName() : "", message.Type()));
        return true;
    }
}

void MessageHandlers::End(const Owner* owner, const detail::MethodKey* key) {
    for (Entry& entry : Entries) {
        if (entry.Holder.Pointer() == owner && (!key || entry.Key == *key)) entry.Holder = nullptr;
    }
}

}  // namespace vh
