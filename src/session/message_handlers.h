#pragma once

#include <deque>
#include <functional>
#include <string>

#include "backend/message.h"
#include "engine/base/owner.h"

namespace vh {

/// Handlers of room messages, in order. Every one is offered every message and tells whether it consumed it.
/// A handler ends with its owner; one added during a dispatch first sees the next message.
class MessageHandlers {
public:
    using Handler = std::function<bool(const Message&)>;

    /// `handler` is a member function of `owner` or a lambda, from `const Message&` to bool.
    template <class Self, class Function>
    void Add(Self* owner, Function handler) {
        Entries.push_back({owner, Bind(owner, handler), detail::KeyOf(handler)});
    }
    /// Consumes every message of one type. This `handler` returns nothing, and may leave out the argument.
    template <class Self, class Function>
    void Add(Self* owner, std::string type, Function handler) {
        const auto filter = [type = std::move(type),
                             call = detail::Bind<const Message&>(owner, handler)](const Message& message) {
            if (message.Type() != type) return false;
            call(message);
            return true;
        };
        Entries.push_back({owner, filter, detail::KeyOf(handler)});
    }

    /// Ends every handler of `owner`, or one of its member functions.
    void Remove(const Owner* owner) { End(owner, nullptr); }
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        const detail::MethodKey key = detail::KeyOf(method);
        End(owner, &key);
    }

    /// Whether any handler consumed it.
    bool Dispatch(const Message& message);

    template <class Self, class Function>
    static Handler Bind(Self* owner, Function handler) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return [owner, handler](const Message& message) -> bool { return (owner->*handler)(message); };
        } else {
            return handler;
        }
    }
    /// A boundary around one handler. One that throws has recognised the message, which so counts as consumed.
    static bool Offer(const Ref<Owner>& owner, const Handler& handler, const Message& message);

private:
    struct Entry {
        Ref<Owner> Holder;
        Handler Call;
        detail::MethodKey Key;
    };

    void End(const Owner* owner, const detail::MethodKey* key);

    /// A deque, so that adding does not move the handler that is running.
    std::deque<Entry> Entries;
    int Depth = 0;
};

}  // namespace vh
