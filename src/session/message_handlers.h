#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/message.h"
#include "engine/base/owner.h"
#include "engine/base/text.h"

namespace vh {

/// Handlers of room messages, in the order in which they were added. Every one is offered every message, or every
/// message of the types that it named, and tells whether it consumed it. A handler ends with its owner; one added
/// during a dispatch first sees the next message.
class MessageHandlers {
public:
    using Handler = std::function<bool(const Message&)>;

    /// `handler` is a member function of `owner` or a lambda, from `const Message&` to bool.
    template <class Self, class Function>
    void Add(Self* owner, Function handler) {
        Enter(Everyone, owner, std::make_shared<const Handler>(Bind(owner, handler)), detail::KeyOf(handler));
    }
    /// As `Add`, but only messages of these types are offered to it. A room sends many messages that most handlers
    /// ignore, so where there are many handlers, such as one for each enemy, they should name their types.
    template <class Self, class Function>
    void AddOfTypes(Self* owner, std::initializer_list<std::string_view> types, Function handler) {
        const auto call = std::make_shared<const Handler>(Bind(owner, handler));
        for (const std::string_view type : types) Enter(ListOf(type), owner, call, detail::KeyOf(handler));
    }
    /// Consumes every message of one type. This `handler` returns nothing, and may leave out the argument.
    template <class Self, class Function>
    void Add(Self* owner, std::string_view type, Function handler) {
        const auto call = [call = detail::Bind<const Message&>(owner, handler)](const Message& message) {
            call(message);
            return true;
        };
        Enter(ListOf(type), owner, std::make_shared<const Handler>(call), detail::KeyOf(handler));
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
        /// Shared by the lists of the types that it named.
        std::shared_ptr<const Handler> Call;
        detail::MethodKey Key;
        /// Orders the entries of different lists as they were added.
        std::uint64_t Number;
    };
    /// A deque, so that adding does not move the handler that is running.
    using List = std::deque<Entry>;

    List& ListOf(std::string_view type);
    void Enter(List& list, Ref<Owner> owner, std::shared_ptr<const Handler> call, detail::MethodKey key);
    void End(const Owner* owner, const detail::MethodKey* key);
    /// Forgets ended handlers: those in `lists`, or in all lists once they may have come to outnumber the living.
    void Sweep(std::initializer_list<List*> lists);

    List Everyone;
    std::unordered_map<std::string, List, TextHash, std::equal_to<>> ByType;
    std::uint64_t Added = 0;
    std::size_t Entries = 0, EntriesAfterSweep = 0;
    int Depth = 0;
};

}  // namespace vh
