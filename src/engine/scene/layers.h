#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vh {

/// Objects lie on named layers, which choose what collides and what a camera or a ray sees.
namespace Layers {
inline constexpr int MaxCount = 32;
/// A name gets its number when it is first used in a run; "Default" is 0.
int Index(std::string_view name);
std::string Name(int index);
int Count();
}  // namespace Layers

/// A set of layers. As a field: "Default, Items", "all", or "all but Items, Water".
struct LayerMask {
    std::uint32_t Bits = ~0u;

    static LayerMask All() { return {}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask AllBut(std::initializer_list<std::string_view> names) { return {~Of(names).Bits}; }
    bool Has(int layer) const { return (Bits >> layer & 1) != 0; }
};

}  // namespace vh
