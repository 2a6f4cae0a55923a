#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace vh {

/// A text that stands in the world like a sprite, aligned about its object's position. Its colour is `Tint`.
class WorldText final : public Renderer {
public:
    WorldText() { Lit = false; }

    const std::string& Text() const { return m_Text; }
    /// Shows every character as it stands, so it is safe for what players wrote.
    void SetText(std::string_view text) { Show(text, false); }
    void SetRichText(std::string_view markup) { Show(markup, true); }

    /// In tenths of a world unit.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);

    /// What the words cover, in the object's own units; right at once after any change.
    Vec2 Size() const;

    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    void Describe(Members& members) override;
    void OnFieldsChanged() override { m_Stale = true; }

private:
    void Show(std::string_view text, bool rich);
    TextLayout& Layout() const;
    /// The share of the words that lies left of and below the position.
    Vec2 Pivot() const;
    float Density() const;

    std::string m_Text;
    float m_FontSize = 3;
    bool m_Rich = false;
    bool m_Bold = true;
    /// Lines wrap at this many world units; 0 for never.
    float m_WrapWidth = 0;
    HorizontalAlign m_Horizontal = HorizontalAlign::Center;
    VerticalAlign m_Vertical = VerticalAlign::Middle;
    /// As a share of the font size.
    float m_Outline = 0.08f;
    Color m_OutlineTint{0.1f, 0.07f, 0.06f, 1};

    mutable TextLayout m_Layout;
    mutable bool m_Stale = true;
};

}  // namespace vh
