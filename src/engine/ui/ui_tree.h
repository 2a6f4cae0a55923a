#pragma once

#include "engine/scene/component.h"

// The walks over the interface's objects, for the toolkit's own use.
namespace vh {

class Overlay;

/// An object whose destruction is pending is gone already, so that its replacement never shares a frame with it.
inline bool IsShown(const Object& object) { return object.IsActiveSelf() && !object.IsBeingDestroyed(); }

template <class Call>
void ForEachShownChild(const Node& parent, Call&& call) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (Object& child = *parent.Child(i); IsShown(child)) call(child);
    }
}

/// Calls each enabled component of an object that is a `T`.
template <class T, class Call>
void ForEachEnabled(const Object& object, Call&& call) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* match = static_cast<T*>(Node::Cast<T>(&component)); match && component.IsEnabled()) call(*match);
    }
}

void LayOutTree(Object& root);
void PaintCanvases(Overlay& overlay);
/// The topmost object that catches a pointer there.
Ref<Object> HitCanvases(Vec2 screenPoint);

}  // namespace vh
