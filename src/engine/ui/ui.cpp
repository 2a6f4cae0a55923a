/*
 * Sorts the input events to the mouse, to a pointer for each finger or to the focus keys, and runs
 * layout over the canvases. The router in State holds what must last between frames: pointers,
 * focus and whether the painter was added. HandleInput refreshes what lies under the mouse, passes
 * on the events in order and then updates the keys. LayOutAll lets the keys claim input once the
 * canvases are laid out.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_keys.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_tree.h"

namespace vh {
namespace {

/// Hands each input event to the pointer or the keys that it belongs to.
struct Router {
    struct Finger {
        int Id;
        Pointer Touch;
    };

    static void Move(Pointer& pointer, Vec2 position) { pointer.MoveTo(position, HitCanvases(position)); }

    void Press(Pointer& pointer) {
        Keys.StopNavigating();
        Keys.SetFocus(nullptr);
        // Climbs from the object under the pointer until a widget has taken the focus. If none on
        // the way up can take it, the press leaves nothing focused.
        for (Ref<Object> at = pointer.Over(); at && !Keys.Focused(); at = at->Parent()) {
            if (const Ref<Widget> widget = at->Get<Widget>(); widget && widget->CanTakeFocus()) Keys.SetFocus(widget);
        }
        pointer.Press();
    }

    void Handle(const ButtonEvent& event) {
        if (event.Button != Control::MouseLeft) return Keys.Handle(event);
        if (event.Down) return Press(Mouse);
        Mouse.Release();
        // The release may have changed what lies under the mouse, so it is looked up again at the
        // same place.
        Move(Mouse, Mouse.Position());
    }
    void Handle(const MouseMoveEvent& event) { Move(Mouse, event.Position); }
    void Handle(const WheelEvent& event) { Mouse.Turn(event.Notches); }
    void Handle(const TextEvent& event) { Keys.Type(event.Text); }
    // std::visit needs an overload for every type of event, even one that is ignored here.
    void Handle(const StickEvent&) {}
    void Handle(const TouchEvent& event) {
        auto finger =
            std::find_if(Fingers.begin(), Fingers.end(), [&](const Finger& f) { return f.Id == event.Finger; });
        // An unknown finger is added whatever its phase, so the steps below have a pointer to work
        // on. The insertion can move the list's storage, hence the new iterator.
        if (finger == Fingers.end()) finger = Fingers.insert(finger, {event.Finger, Pointer()});
        Move(finger->Touch, event.Position);
        if (event.Phase == TouchPhase::Began) Press(finger->Touch);
        if (event.Phase != TouchPhase::Ended) return;
        finger->Touch.Release();
        // A lifted finger hovers over nothing, unlike the mouse, and its pointer is dropped with
        // it.
        finger->Touch.Leave();
        Fingers.erase(finger);
    }
    void Handle(const FocusLostEvent&) {
        Mouse.Cancel();
        for (Finger& finger : Fingers) finger.Touch.Cancel();
        Keys.StopNavigating();
    }

    Pointer Mouse;
    std::vector<Finger> Fingers;
    FocusKeys Keys;
    bool IsDrawing = false;
};
RunLocal<Router> State;

}  // namespace

// This and ObjectAt test the canvases at the time of the call and do not rely on what the router
// last found.
bool Ui::IsPointerOver() { return static_cast<bool>(HitCanvases(Input::PointerPosition())); }
Ref<Object> Ui::ObjectAt(Vec2 screenPoint) { return HitCanvases(screenPoint); }

Ref<Widget> Ui::Focused() { return State->Keys.Focused(); }
void Ui::SetFocus(Ref<Widget> widget) { State->Keys.SetFocus(widget); }
bool Ui::IsNavigating() { return State->Keys.IsNavigating(); }

void Ui::ClearFocus() {
    State->Keys.SetFocus(nullptr);
    State->Keys.StopNavigating();
}

void Ui::LayOut(const Node& root) { LayOutTree(*root.TheObject()); }

void Ui::HandleInput() {
    Router& router = *State;
    // Things move under a mouse that lies still.
    if (Input::HasMouse()) Router::Move(router.Mouse, router.Mouse.Position());
    for (const InputEvent& event : Input::Events()) std::visit([&](const auto& each) { router.Handle(each); }, event);
    router.Keys.Update();
}

void Ui::LayOutAll() {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas && canvas->IsActive()) Guard(canvas, [&] { LayOut(*canvas); });
    }
    State->Keys.ClaimInput();
}

void Ui::StartDrawing() {
    // The flag is set by the first call, so later ones do not add a second painter that would draw
    // everything twice.
    if (!std::exchange(State->IsDrawing, true)) Overlay::AddPainter(PaintCanvases);
}

}  // namespace vh
