#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/ui_element.h"

namespace vh {

/// Where text or children sit in a rectangle. As a field: "left", "center", "top-left", "bottom" and so on.
struct UiAlign {
    /// From the lower left (0, 0) to the upper right (1, 1).
    Vec2 Share{0.5f};
};

void ReadField(UiAlign& value, const FieldSource& source);

/// A text in the interface.
class Label final : public UiVisual {
public:
    Label() : UiVisual(false) {}

    /// As it was set, with any tags.
    const std::string& Text() const { return m_Text; }
    /// Shows every character as it stands, so this is the call for whatever a player wrote.
    void SetText(std::string_view text) { Show(text, false); }
    /// Obeys b, i, color and size tags. Pass a player's words through `RichText::Escape` before mixing them in.
    void SetRichText(std::string_view markup) { Show(markup, true); }
    /// Fills in a placeholder of the text; `value` is shown as it stands.
    void Replace(std::string_view placeholder, std::string_view value);
    /// What the player reads.
    std::string ShownText() const { return m_Rich ? RichText::Strip(m_Text) : m_Text; }

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);

    /// The bounds of the text as it is wrapped in the rectangle now.
    Vec2 TextSize() { return CurrentLayout().Size(); }
    /// Where the text sits in its rectangle.
    const UiAlign& Align() const { return m_Align; }
    /// The bounds that it would have without wrapping.
    Vec2 UnwrappedSize() const { return TextLayout::Measure(m_Text, Style()); }

    void Describe(Members& members) override;

private:
    void OnFieldsChanged() override { IsStale = true; }
    Vec2 ContentSize() override { return TextSize(); }
    void Paint(UiPainter& painter) override;

    void Show(std::string_view text, bool rich);
    TextStyle Style() const;
    TextLayout& CurrentLayout();

    std::string m_Text;
    bool m_Rich = true;
    float m_FontSize = 18;
    bool m_Bold = false, m_Italic = false, m_Wrap = true;
    /// Makes the letters smaller while the text does not fit.
    bool m_Shrink = false;
    UiAlign m_Align;
    float m_LineSpacing = 1;
    float m_Outline = 0;
    Color m_OutlineTint = Colors::Black;

    TextLayout Layout;
    Vec2 LaidOutBox{0};
    Color LaidOutTint;
    bool IsStale = true;
};

}  // namespace vh
