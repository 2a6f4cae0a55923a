/*
 * Finds objects by tag, name and distance, reads the area number from the scene's name, and
 * formats times.
 */
#include "core/helpers/utils.h"

#include "engine/base/lists.h"
#include "engine/base/numbers.h"
#include "engine/render/render_target.h"
#include "engine/scene/scenes.h"

namespace vh::Utils {

Ref<Object> FindNearestObjectWithTag(std::string_view tag, Vec3 point, float maxDistance, float& nearestDistance,
                                     Objects excludedObjects) {
    Ref<Object> nearest;
    nearestDistance = maxDistance;
    for (const Ref<Object>& object : Object::FindAllWithTag(tag)) {
        const float distance = Distance(object->Position(), point);
        // The limit shrinks with each find, so a later object must be at least as near to replace
        // the current one. An object exactly at `maxDistance` still counts.
        if (distance <= nearestDistance && !IsIn(object, excludedObjects)) {
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<Object> FindNearestObjectWithTag(std::string_view tag, Vec3 point, float maxDistance, Objects excludedObjects) {
    float distance = 0;
    return FindNearestObjectWithTag(tag, point, maxDistance, distance, excludedObjects);
}

std::vector<Ref<Object>> FindNearObjectsWithTag(std::string_view tag, Vec3 point, float maxDistance,
                                                Objects excludedObjects) {
    std::vector<Ref<Object>> objects = Object::FindAllWithTag(tag);
    // Erasing in place keeps the order in which the objects were found.
    std::erase_if(objects, [&](const Ref<Object>& object) {
        const bool near = Distance(object->Position(), point) <= maxDistance;
        return !near || IsIn(object, excludedObjects);
    });
    return objects;
}

Ref<Object> FindObjectWithTagByName(std::string_view tag, std::string_view name) {
    // Goes through all objects of that name, since the first may carry another tag.
    for (const Ref<Object>& object : Object::FindAllNamed(name)) {
        if (object->HasTag(tag)) return object;
    }
    return nullptr;
}

std::optional<std::uint32_t> FindArea() {
    std::string digits = Scenes::Active()->Name();
    // Digits are joined from the whole name, so "Cave 2 Room 3" would give 23.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return Parse<std::uint32_t>(digits);
}

std::uint32_t Area() {
    if (const std::optional<std::uint32_t> area = FindArea()) return *area;
    throw GameError("The scene \"{}\" has no area number.", Scenes::Active()->Name());
}

std::string SecondsToTimeString(double seconds) {
    // The sign and the fraction are dropped: -5.9 gives "00:05".
    const auto whole = Truncate<std::uint64_t>(std::abs(seconds));
    // Minutes start again after each hour: 3725 seconds are 62 minutes and 5 seconds, shown as
    // "02:05".
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::shared_ptr<Texture> ToTexture2D(const RenderTarget& rTex) { return rTex.ToTexture(); }

}  // namespace vh::Utils
