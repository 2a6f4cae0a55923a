/*
 * Turns positions and presses into hover, press, click, wheel and drag events. `Hover` keeps the
 * chain of objects under the pointer, and `Press` copies it; the copy decides who gets the
 * release, the click and the drag. Presses, clicks and wheel turns climb through the parents until
 * stopped, while the other notices do not climb. `MoveTo` has to come before `Press` or `Release`,
 * which go by the last position and chain.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/ui_tree.h"

namespace vh {
namespace {

/// In screen pixels; a click may wander this far.
constexpr float DragThreshold = 8;

using Notice = void (PointerListener::*)(const PointerEvent&);

void Send(const Ref<Object>& object, Notice notice, const PointerEvent& event) {
    if (!object) return;
    ForEachEnabled<PointerListener>(
        *object, [&](PointerListener& listener) { Guard(object, [&] { (listener.*notice)(event); }); });
}

void Bubble(Notice notice, const PointerEvent& event) {
    // The flag is read between objects, so the other listeners on the object that stops an event
    // still get it.
    for (Ref<Object> at = event.Target; at && !event.IsStopped; at = at->Parent()) Send(at, notice, event);
}

bool Holds(const std::vector<Ref<Object>>& chain, const Ref<Object>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

void Pointer::MoveTo(Vec2 position, Ref<Object> over) {
    m_Position = position;
    Hover(over);
    if (Pressed.empty()) return;
    // Presses from keys never become drags, even when the focused widget moves.
    if (!Dragged && !FromKeys && Distance(position, PressPosition) > DragThreshold) BeginDrag();
    if (position != DragPosition) SendDrag(&DragListener::OnDrag);
}

void Pointer::Press() {
    // Ends a press that is still going, so its objects get their `OnPointerUp` before the new one
    // starts.
    Cancel();
    Pressed = Hovered;
    PressPosition = DragPosition = m_Position;
    Bubble(&PointerListener::OnPointerDown, EventAt(Over()));
}

void Pointer::Release() {
    // The chain runs from the innermost outwards, so the first match is the innermost object under
    // both press and release. Pressing a button's label and releasing on its icon clicks the
    // button.
    const auto common = std::find_if(Pressed.begin(), Pressed.end(),
                                     [&](const Ref<Object>& object) { return object && Holds(Hovered, object); });
    const Ref<Object> clicked = Dragged || common == Pressed.end() ? nullptr : *common;
    // Must be settled before `Cancel`, which clears `Pressed` and `Dragged`. Listeners thus get
    // `OnPointerUp` before the click.
    Cancel();
    Bubble(&PointerListener::OnPointerClick, EventAt(clicked));
}

void Pointer::Cancel() {
    if (Pressed.empty()) return;
    SendDrag(&DragListener::OnDragEnd);
    for (const Ref<Object>& object : Pressed) Send(object, &PointerListener::OnPointerUp, EventAt(Pressed.front()));
    Pressed.clear();
    Dragged = nullptr;
}

void Pointer::Turn(Vec2 notches) {
    PointerEvent event = EventAt(Over());
    event.Delta = notches;
    Bubble(&PointerListener::OnWheel, event);
}

void Pointer::Hover(Ref<Object> over) {
    Hovered.swap(FormerlyHovered);
    Hovered.clear();
    for (Ref<Object> at = over; at; at = at->Parent()) Hovered.push_back(at);

    // Only objects in one of the two chains are told, so a parent hears nothing when the pointer
    // moves between its children. Exits go out before enters.
    for (const Ref<Object>& object : FormerlyHovered) {
        if (!Holds(Hovered, object)) Send(object, &PointerListener::OnPointerExit, EventAt(object));
    }
    for (const Ref<Object>& object : Hovered) {
        if (!Holds(FormerlyHovered, object)) Send(object, &PointerListener::OnPointerEnter, EventAt(over));
    }
}

void Pointer::BeginDrag() {
    for (const Ref<Object>& object : Pressed) {
        if (!object || !object->IsActive()) continue;
        ForEachEnabled<DragListener>(*object, [&](DragListener& listener) {
            // The first willing listener from the inside out takes the drag. If there is none,
            // `Dragged` stays empty and the release can still click.
            if (!Dragged && listener.WantsDrag()) Dragged = dynamic_cast<Component*>(&listener);
        });
    }
    SendDrag(&DragListener::OnDragBegin);
    // `SendDrag` has just used up the move, so this puts it back: the first `OnDrag` then carries
    // the whole way from the press.
    DragPosition = PressPosition;
}

void Pointer::SendDrag(void (DragListener::*notice)(const PointerEvent&)) {
    if (!Dragged || !Dragged->IsEnabledAndActive()) return;
    PointerEvent event = EventAt(Pressed.front());
    event.Delta = m_Position - std::exchange(DragPosition, m_Position);
    Guard(Dragged, [&] { (dynamic_cast<DragListener&>(*Dragged).*notice)(event); });
}

}  // namespace vh
