/*
 * Hands out layer numbers by order of first use and builds masks from them. The names live in
 * run-local storage, so numbers hold within one run only.
 */
#include "engine/scene/layers.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/run_local.h"

namespace vh {
namespace {

struct LayerNames {
    std::vector<std::string> All{"Default"};
};

RunLocal<LayerNames> Names;

}  // namespace

int Layers::Index(std::string_view name) {
    if (const int index = IndexOf(Names->All, name); index >= 0) return index;
    if (Count() == MaxCount) throw GameError("There is no room for the layer \"{}\".", name);
    Names->All.emplace_back(name);
    return Count() - 1;
}

std::string Layers::Name(int index) { return Names->All.at(static_cast<std::size_t>(index)); }

int Layers::Count() { return static_cast<int>(Names->All.size()); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // Index stays below MaxCount, so the shift fits the 32 bits. "Default" alone gives 1.
    for (const std::string_view name : names) mask.Bits |= 1u << Layers::Index(name);
    return mask;
}

}  // namespace vh
