#pragma once

#include "engine/scene/node.h"

namespace vh {
inline namespace SceneObjectExtensions {

/// The first collider of kind `T` on the object that is a trigger.
template <class T>
Ref<T> GetTriggerCollider(const Node& node) {
    for (const Ref<T>& collider : node.GetAll<T>()) {
        if (collider->IsTrigger()) return collider;
    }
    return {};
}

}  // namespace SceneObjectExtensions
}  // namespace vh
