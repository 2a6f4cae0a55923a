#pragma once

#include "engine/ui/label.h"

namespace vh {

/// Puts its active children in a column from the top, or in a row from the left.
class StackLayout final : public UiElement {
public:
    void Describe(Members& members) override;

private:
    Vec2 ContentSize() override;
    void BeforeChildrenLayout() override;
    void ArrangeChildren() override;

    bool m_Horizontal = false;
    float m_Spacing = 0;
    UiEdges m_Padding;
    UiAlign m_Align{{0, 1}};
    /// Makes a column's children as wide as it is, and a row's as high.
    bool m_Fill = false;
};

/// Puts its active children into equal cells, row by row from the top left.
class GridLayout final : public UiElement {
public:
    Vec2 CellSize() const { return m_CellSize; }
    Vec2 Spacing() const { return m_Spacing; }

    void Describe(Members& members) override;

private:
    Vec2 ContentSize() override;
    void BeforeChildrenLayout() override;
    void ArrangeChildren() override;
    int ColumnCount() const;

    Vec2 m_CellSize{64}, m_Spacing{0};
    UiEdges m_Padding;
    /// With 0, as many as fit.
    int m_Columns = 0;
};

/// Sizes its rectangle to the text, sprite or layout on the same object.
class FitToContent final : public UiElement {
public:
    void Describe(Members& members) override;

private:
    void FitOwnSize() override;

    bool m_Width = false, m_Height = true;
};

/// On a touch screen, gives its rectangle another place and size, out of the way of the touch controls.
class TouchLayout final : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnCreate() override;

    Vec2 m_At{0}, m_Size{100};
};

}  // namespace vh
