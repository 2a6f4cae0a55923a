#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/owner.h"

namespace vh {

/// Calls its subscribers in order. A subscription ends with its owner, so there is nothing to undo.
///
/// While it is being raised it may be changed, raised again or destroyed; a subscriber added meanwhile is first
/// called by the next raise. An exception ends one subscriber's call only.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `callback` is a member function of `owner` or a lambda; either may leave out all the arguments.
    template <class Self, class Callback>
    void Add(Self* owner, Callback callback) {
        if (!List) List = std::make_shared<Subscribers>();
        if (List->Depth == 0 && List->All.size() == List->All.capacity()) List->DropEnded();
        (List->Depth > 0 ? List->Added : List->All)
            .push_back({owner, detail::Bind<const Args&...>(owner, callback), detail::KeyOf(callback)});
    }

    /// Ends every subscription of `owner`, or those of one of its member functions.
    void Remove(const Owner* owner) {
        EndWhere([&](const Subscriber& s) { return s.Holder.Pointer() == owner; });
    }
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        EndWhere([&](const Subscriber& s) { return s.Holder.Pointer() == owner && s.Key == detail::KeyOf(method); });
    }
    void Clear() {
        EndWhere([](const Subscriber&) { return true; });
    }
    /// Whether a raise now would call anyone, so that a caller can skip work that only subscribers need.
    bool HasSubscribers() const {
        if (!List) return false;
        const auto live = [](const Subscriber& s) { return static_cast<bool>(s.Holder); };
        return std::any_of(List->All.begin(), List->All.end(), live) ||
               std::any_of(List->Added.begin(), List->Added.end(), live);
    }

    void Raise(const Args&... args) const {
        if (!List) return;
        const std::shared_ptr<Subscribers> list = List;
        bool anyEnded = false;
        ++list->Depth;
        for (const Subscriber& subscriber : list->All) {
            if (subscriber.Holder) {
                Guard(subscriber.Holder, [&] { subscriber.Call(args...); });
            } else {
                anyEnded = true;
            }
        }
        if (--list->Depth > 0) return;
        if (anyEnded) list->DropEnded();
        for (Subscriber& added : list->Added) list->All.push_back(std::move(added));
        list->Added.clear();
    }

private:
    struct Subscriber {
        Ref<Owner> Holder;
        std::function<void(const Args&...)> Call;
        detail::MethodKey Key;
    };
    struct Subscribers {
        std::vector<Subscriber> All, Added;
        int Depth = 0;

        void DropEnded() {
            std::erase_if(All, [](const Subscriber& s) { return !s.Holder; });
        }
    };

    template <class Test>
    void EndWhere(Test test) {
        if (!List) return;
        for (auto* group : {&List->All, &List->Added}) {
            for (Subscriber& subscriber : *group) {
                if (test(subscriber)) subscriber.Holder = nullptr;
            }
        }
    }

    std::shared_ptr<Subscribers> List;
};

}  // namespace vh
