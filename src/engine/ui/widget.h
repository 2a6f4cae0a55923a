#pragma once

#include "engine/input/control.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_element.h"

namespace vh {

/// Something that the player can point at and focus, and that shows it. The controls derive from it; on its own it
/// makes an object reachable by keys and gamepad and leaves its clicks to other listeners.
class Widget : public UiElement, public PointerListener {
public:
    /// Otherwise it is greyed and does not react.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsUsable() const { return m_Interactable && IsEnabledAndActive(); }

    void Focus();
    bool HasFocus() const;
    virtual bool CanTakeFocus() const { return m_Focusable && IsUsable(); }
    /// The widget that the focus would move to, such as (0, -1) for the one below.
    Ref<Widget> Neighbour(Vec2 direction) const;

    /// The picture that shows hovering and pressing: the one on its own object unless content names another.
    Ref<UiVisual> Face() const { return m_Face ? m_Face : Get<UiVisual>(); }

    // What the focused widget is told; those with a result say whether it was used.
    virtual bool WantsTyping() const { return false; }
    virtual void OnTyped(std::string_view) {}
    virtual bool OnKey(Control) { return false; }
    virtual bool OnNavigate(Vec2) { return false; }
    /// Asked of the widgets around the focused one too.
    virtual bool OnCancel() { return false; }

    void Describe(Members& members) override;

protected:
    void OnPointerEnter(const PointerEvent&) override { ++HoverCount; }
    void OnPointerExit(const PointerEvent&) override { HoverCount = std::max(0, HoverCount - 1); }
    void OnPointerDown(const PointerEvent&) override { IsHeld = true; }
    void OnPointerUp(const PointerEvent&) override { IsHeld = false; }
    void OnDisable() override;
    void PreparePainter(UiPainter& painter) override;
    void PaintOverChildren(UiPainter& painter) override;

    bool IsPushedIn() const { return IsHeld && HoverCount > 0 && m_Interactable; }
    /// Keeps a click from the parents, and tells whether to act on it.
    bool TakeClick(const PointerEvent& event) const;

private:
    bool m_Interactable = true, m_Focusable = true;
    Ref<UiVisual> m_Face;
    int HoverCount = 0;
    bool IsHeld = false;
};

}  // namespace vh
