/*
 * Lays out a text only when its size is asked for or it is painted. The setters and field changes
 * just mark the layout stale, and `CurrentLayout` rebuilds it, also when the rectangle's size or
 * the tint has changed. The style leaves alpha out, and `Paint` supplies it, so fading needs no
 * new layout.
 */
#include "engine/ui/label.h"

#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_painter.h"

namespace vh {
namespace {

constexpr float SmallestShrunkSize = 9;

}  // namespace

// Borrows the anchor's reader and keeps only the `Min` corner.
void ReadField(UiAlign& value, const FieldSource& source) {
    UiAnchor anchor;
    ReadField(anchor, source);
    value.Share = anchor.Min;
}

VH_DESCRIBE(Label, UiVisual, m_Text, m_Rich, m_FontSize, m_Bold, m_Italic, m_Wrap, m_Shrink, m_Align, m_LineSpacing,
            m_Outline, m_OutlineTint)

void Label::Replace(std::string_view placeholder, std::string_view value) {
    // In rich text the value is escaped, so its tags show as characters while those of the
    // surrounding text still work.
    Show(ReplaceAll(m_Text, placeholder, m_Rich ? RichText::Escape(value) : value), m_Rich);
}

void Label::SetFontSize(float size) {
    m_FontSize = size;
    IsStale = true;
}

void Label::Paint(UiPainter& painter) {
    if (!m_Text.empty()) painter.Draw(CurrentLayout(), TheRect()->LocalRect().Min, Shade().WithAlpha(Tint.a));
}

void Label::Show(std::string_view text, bool rich) {
    if (m_Text == text && m_Rich == rich) return;
    m_Text = text;
    m_Rich = rich;
    IsStale = true;
}

// Shares of 0, 0.5 and 1 become enumerators 0, 1 and 2. The vertical one is flipped, as `Share`
// counts from the bottom: 1, the top, gives 0.
TextStyle Label::Style() const {
    return {.Size = m_FontSize,
            .Tint = Tint.WithAlpha(1),
            .Bold = m_Bold,
            .Italic = m_Italic,
            .Rich = m_Rich,
            .Wrap = m_Wrap,
            .Horizontal = static_cast<HorizontalAlign>(std::lround(Clamp01(m_Align.Share.x) * 2)),
            .Vertical = static_cast<VerticalAlign>(std::lround(Clamp01(1 - m_Align.Share.y) * 2)),
            .LineSpacing = m_LineSpacing,
            .OutlineWidth = m_Outline,
            .OutlineTint = m_OutlineTint};
}

TextLayout& Label::CurrentLayout() {
    const Vec2 box = TheRect()->Size();
    TextStyle style = Style();
    if (!IsStale && box == LaidOutBox && style.Tint == LaidOutTint) return Layout;
    IsStale = false;
    LaidOutBox = box;
    LaidOutTint = style.Tint;

    Layout.Set(m_Text, style, box);
    // Tries one size after another, so the first that fits wins; `m_FontSize` stays as it was.
    while (m_Shrink && style.Size > SmallestShrunkSize && (Layout.Size().x > box.x || Layout.Size().y > box.y)) {
        style.Size -= 1;
        Layout.Set(m_Text, style, box);
    }
    return Layout;
}

}  // namespace vh
