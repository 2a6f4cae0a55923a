/*
 * Lays out the tree of interface objects, paints it and finds what lies under a point. Painting
 * takes canvases in list order and parents before their children, so later ones land on top. Hit
 * testing runs both orders backwards, so what was painted last is asked first. Both limit children
 * to the area of an enabled mask.
 */
#include "engine/ui/ui_tree.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_painter.h"

namespace vh {
namespace {

template <class T>
Ref<T> EnabledOn(const Object& object) {
    const Ref<T> found = object.Get<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

// The painter comes by value: a tint set here reaches this object and its descendants, but not its
// siblings.
void PaintTree(Object& object, UiPainter painter) {
    painter.SetTransform(object.WorldMatrix());
    ForEachEnabled<UiElement>(object, [&](UiElement& element) { element.PreparePainter(painter); });
    // Leaves out the children and PaintOverChildren as well.
    if (painter.Tint.a <= 0) return;
    ForEachEnabled<UiElement>(object, [&](UiElement& element) { element.Paint(painter); });

    // The mask clips a copy, so whatever is painted over the children is not cut by it.
    UiPainter inner = painter;
    if (const Ref<UiMask> mask = EnabledOn<UiMask>(object)) inner.ClipToScreen(mask->ScreenArea());
    ForEachShownChild(object, [&](Object& child) { PaintTree(child, inner); });
    ForEachEnabled<UiElement>(object, [&](UiElement& element) { element.PaintOverChildren(painter); });
}

Ref<Object> HitTree(Object& object, Vec2 point) {
    if (!IsShown(object)) return nullptr;
    // Such a group lets the pointer through its whole subtree, not just itself.
    if (const Ref<UiGroup> group = EnabledOn<UiGroup>(object); group && !group->CatchesPointer) return nullptr;

    // A point outside the mask rules out the children only; the object's own visuals are still
    // tested below.
    if (const Ref<UiMask> mask = EnabledOn<UiMask>(object); !mask || mask->ScreenArea().Contains(point)) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            if (const Ref<Object> hit = HitTree(*object.Child(i), point)) return hit;
        }
    }
    bool isHit = false;
    ForEachEnabled<UiVisual>(object, [&](const UiVisual& visual) { isHit |= visual.IsHitBy(point); });
    return isHit ? &object : nullptr;
}

}  // namespace

// The order matters: the object is placed before its children, which depend on its rectangle, and
// the children are finished before it fits its size to them and arranges them.
void LayOutTree(Object& root) {
    if (const Ref<UiRect> rect = root.Get<UiRect>()) rect->Place();
    ForEachEnabled<UiElement>(root, [](UiElement& element) { element.BeforeChildrenLayout(); });
    ForEachShownChild(root, LayOutTree);
    ForEachEnabled<UiElement>(root, [](UiElement& element) { element.FitOwnSize(); });
    ForEachEnabled<UiElement>(root, [](UiElement& element) { element.ArrangeChildren(); });
}

void PaintCanvases(Overlay& overlay) {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (!canvas || !canvas->IsEnabledAndActive()) continue;
        Guard(canvas, [&] { PaintTree(*canvas->TheObject(), UiPainter(overlay, canvas->ScaleFactor())); });
    }
    overlay.SetClip({});
}

Ref<Object> HitCanvases(Vec2 screenPoint) {
    for (auto canvas = Canvas::All().rbegin(); canvas != Canvas::All().rend(); ++canvas) {
        if (!*canvas || !(*canvas)->IsEnabledAndActive()) continue;
        if (const Ref<Object> hit = HitTree(*(*canvas)->TheObject(), screenPoint)) return hit;
    }
    return nullptr;
}

}  // namespace vh
