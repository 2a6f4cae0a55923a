#pragma once

#include <functional>

#include "engine/base/owner.h"

namespace vh {

/// A parameter for a call that is made later, and only if its owner still lives: pass `{this, &Shop::Fill}`,
/// `{this, [this] { ... }}`, or `{}` for none. The function may leave out all the arguments. Each call is a boundary.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Self, class Function>
    Callback(Self* owner, Function function) : Holder(owner), Call(detail::Bind<const Args&...>(owner, function)) {}

    /// Whether a function was given, even if its owner has ended since.
    bool IsGiven() const { return Call != nullptr; }
    bool IsWanted() const { return static_cast<bool>(Holder); }

    void operator()(const Args&... args) const {
        if (Holder) Guard(Holder, [&] { Call(args...); });
    }

private:
    Ref<Owner> Holder;
    std::function<void(const Args&...)> Call;
};

}  // namespace vh
