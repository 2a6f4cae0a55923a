#pragma once

#include "engine/ui/widget.h"

namespace vh {

/// Moves a tall child up and down behind a mask, by wheel, drag, scroll bar or keys.
class ScrollArea final : public Widget, public DragListener {
public:
    /// The child that moves; it hangs from the top edge.
    Ref<UiRect> Content() const { return m_Content; }

    /// How far the content has moved up.
    float Offset() const { return std::clamp(m_Offset, 0.0f, Range()); }
    // These two hold for the size that the content has when the frame ends.
    void ScrollToTop();
    void ScrollToBottom();

    /// Whether the middle of something inside it is in view.
    bool Shows(const UiRect& item) const;
    void Reveal(const UiRect& item);

    /// Only where there is nothing inside to focus.
    bool CanTakeFocus() const override;
    void Describe(Members& members) override;

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    bool WantsDrag() const override { return Range() > 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { IsDragging = false; }
    bool OnNavigate(Vec2 direction) override;
    void PreparePainter(UiPainter&) override {}
    void ArrangeChildren() override;

    float Range() const;
    bool ScrollBy(float distance);

    Ref<UiRect> m_Content;
    /// Runs along its parent, which is hidden while everything fits.
    Ref<UiRect> m_Thumb;

    float m_Offset = 0;
    /// In units a frame; a flick carries on for a moment.
    float Speed = 0, DraggedThisFrame = 0;
    bool IsDragging = false, HoldsBar = false;
};

}  // namespace vh
