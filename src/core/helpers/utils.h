#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace vh {
class RenderTarget;
class Texture;
}  // namespace vh

namespace vh::Utils {

using Objects = std::span<const Ref<Object>>;

/// Within `maxDistance`; of equally near ones the newest. `nearestDistance` becomes `maxDistance` when there is none.
Ref<Object> FindNearestObjectWithTag(std::string_view tag, Vec3 point, float maxDistance, float& nearestDistance,
                                     Objects excludedObjects = {});
Ref<Object> FindNearestObjectWithTag(std::string_view tag, Vec3 point, float maxDistance, Objects excludedObjects = {});
/// Oldest first.
std::vector<Ref<Object>> FindNearObjectsWithTag(std::string_view tag, Vec3 point, float maxDistance,
                                                Objects excludedObjects = {});
Ref<Object> FindObjectWithTagByName(std::string_view tag, std::string_view name);

template <class T>
std::vector<Ref<T>> FindObjectWithTagAndType(std::string_view tag) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& object : Object::FindAllWithTag(tag)) {
        if (const Ref<T> component = object->Get<T>()) found.push_back(component);
    }
    return found;
}

/// Throws for an empty list.
template <class List>
const auto& SelectRandom(const List& stuff) {
    return Random::Pick(stuff);
}

/// The number in the active scene's name. Throws when it has none.
std::uint32_t Area();
/// The same, empty when it has none.
std::optional<std::uint32_t> FindArea();

/// "mm:ss", without the hours.
std::string SecondsToTimeString(double seconds);
/// A new picture of what was last drawn into `rTex`.
std::shared_ptr<Texture> ToTexture2D(const RenderTarget& rTex);

}  // namespace vh::Utils

namespace vh::MathUtils {

/// From `a` at 0 through `b` at 0.5 to `c` at 1.
template <class T>
constexpr T Lerp3(const T& a, const T& b, const T& c, float t) {
    return t <= 0.5f ? Lerp(a, b, t * 2) : Lerp(b, c, (t - 0.5f) * 2);
}

}  // namespace vh::MathUtils
