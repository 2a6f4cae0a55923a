#pragma once

#include "engine/ui/ui_rect.h"

namespace vh {

class UiPainter;

/// A component that takes part in laying out or drawing the interface. It gives its object a rectangle.
class UiElement : public Component {
public:
    Ref<UiRect> TheRect() const;

    /// The room that what it shows or arranges needs.
    virtual Vec2 ContentSize() { return Vec2(0); }

    // Layout runs down the tree and up again.
    virtual void BeforeChildrenLayout() {}
    virtual void FitOwnSize() {}
    virtual void ArrangeChildren() {}

    /// Changes how its object and all below it are drawn.
    virtual void PreparePainter(UiPainter&) {}
    virtual void Paint(UiPainter&) {}
    virtual void PaintOverChildren(UiPainter&) {}

protected:
    void OnCreate() override { TheRect(); }

private:
    mutable Ref<UiRect> OwnRect;
};

/// An element that can be seen. Switched off, it is neither drawn nor hit.
class UiVisual : public UiElement {
public:
    Color Tint;
    /// Whether pointers stop at its rectangle, even where it is transparent.
    bool CatchesPointer;

    bool IsHitBy(Vec2 screenPoint) const;

    /// A widget's feedback, kept apart from the tint that game code sets and reads.
    void SetShade(Color shade) { m_Shade = shade; }

    void Describe(Members& members) override;

protected:
    explicit UiVisual(bool catchesPointer) : CatchesPointer(catchesPointer) {}

    Color Shade() const { return m_Shade; }

private:
    /// How far outside its rectangle it still catches pointers.
    float m_Reach = 0;
    Color m_Shade;
};

/// Cuts off what its children draw, and where they can be hit, at its rectangle.
class UiMask final : public UiElement {
public:
    Rect ScreenArea() const;
    void Describe(Members& members) override;

private:
    UiEdges m_Inset;
};

/// Fades an object with all below it, or lets pointers pass through them.
class UiGroup final : public UiElement {
public:
    float Alpha = 1;
    bool CatchesPointer = true;

    void Describe(Members& members) override;

private:
    void PreparePainter(UiPainter& painter) override;
};

}  // namespace vh
