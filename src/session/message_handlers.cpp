#include "session/message_handlers.h"

namespace vh {
namespace {

/// Lists are swept whole once they hold this many more entries than after the last sweep, or twice as many.
constexpr std::size_t SweepSlack = 64;

}  // namespace

MessageHandlers::List& MessageHandlers::ListOf(std::string_view type) {
    const auto found = ByType.find(type);
    return found != ByType.end() ? found->second : ByType[std::string(type)];
}

void MessageHandlers::Enter(List& list, Ref<Owner> owner, std::shared_ptr<const Handler> call, detail::MethodKey key) {
    list.push_back({std::move(owner), std::move(call), key, Added++});
    if (++Entries > 2 * EntriesAfterSweep + SweepSlack) Sweep({});
}

bool MessageHandlers::Dispatch(const Message& message) {
    bool consumed = false, anyEnded = false;
    ++Depth;
    // Those that take every message and those that take this type, merged in the order in which they were added.
    // Neither list loses an entry while a dispatch runs, and a map of lists keeps its lists in place as it grows.
    const auto typed = ByType.find(message.Type());
    List* const ofType = typed != ByType.end() ? &typed->second : nullptr;
    const std::size_t everyoneCount = Everyone.size(), ofTypeCount = ofType ? ofType->size() : 0;
    for (std::size_t i = 0, j = 0; i < everyoneCount || j < ofTypeCount;) {
        const bool takeTyped = j < ofTypeCount && (i == everyoneCount || (*ofType)[j].Number < Everyone[i].Number);
        const Entry& entry = takeTyped ? (*ofType)[j++] : Everyone[i++];
        if (entry.Holder) {
            consumed |= Offer(entry.Holder, *entry.Call, message);
        } else {
            anyEnded = true;
        }
    }
    if (--Depth == 0 && anyEnded) Sweep({&Everyone, ofType});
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
    const auto end = [&](List& list) {
        for (Entry& entry : list) {
            if (entry.Holder.Pointer() == owner && (!key || entry.Key == *key)) entry.Holder = nullptr;
        }
    };
    end(Everyone);
    for (auto& [type, list] : ByType) end(list);
}

void MessageHandlers::Sweep(std::initializer_list<List*> lists) {
    if (Depth > 0) return;
    const auto sweep = [&](List* list) {
        if (list) Entries -= std::erase_if(*list, [](const Entry& entry) { return !entry.Holder; });
    };
    if (lists.size() > 0) {
        for (List* list : lists) sweep(list);
        return;
    }
    sweep(&Everyone);
    for (auto& [type, list] : ByType) sweep(&list);
    EntriesAfterSweep = Entries;
}

}  // namespace vh
