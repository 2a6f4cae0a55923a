#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_names.h"

namespace vh {

namespace detail {
/// A place in the table of living things. Its generation moves on when its tenant ends, and it is never freed.
struct Slot {
    std::uint32_t Generation = 0;
    Slot* NextFree = nullptr;
};
[[noreturn]] void ThrowDeadRef(std::string_view type, bool wasSet);
}  // namespace detail

/// The only way to hold an object, a component or any other `Owner`. It is false once its target is destroyed, and
/// using it then throws. A header needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->LifeSlot) *this = Ref(target, target->LifeSlot, target->LifeSlot->Generation);
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.Pointer(), other.Place, other.Generation) {}

    explicit operator bool() const { return Place && Place->Generation == Generation; }
    T& operator*() const {
        if (!*this) [[unlikely]] {
            detail::ThrowDeadRef(TypeName<T>(), Place != nullptr);
        }
        return *Target;
    }
    T* operator->() const { return &**this; }

    /// The target, or null. For passing on at once, never for keeping.
    T* Pointer() const { return *this ? Target : nullptr; }

    /// The same target as a derived type; empty when it is something else.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Pointer());
    }

    /// References to nothing, whether empty or dead, are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

private:
    template <class>
    friend class Ref;

    Ref(T* target, const detail::Slot* place, std::uint32_t generation)
        : Target(target), Place(place), Generation(generation) {}

    T* Target = nullptr;
    const detail::Slot* Place = nullptr;
    std::uint32_t Generation = 0;
};

}  // namespace vh
