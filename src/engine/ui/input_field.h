#pragma once

#include "engine/scene/operation_calls.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text_editor.h"
#include "engine/ui/widget.h"

namespace vh {

/// A text that the player edits while it has the focus. It draws the text itself, over the image on its object.
class InputField final : public Widget, public DragListener {
public:
    /// Raised by every change, also by `SetText`.
    Event<std::string> ChangedDispatcher;
    /// Enter in a field of one line. The field keeps the focus.
    Event<std::string> SubmittedDispatcher;

    const std::string& Text() const { return m_Text; }
    /// Neither the limit nor the validator applies.
    void SetText(std::string_view text);
    /// What the player reads: dots for a password, the placeholder while empty.
    std::string ShownText() const;

    /// Sees each typed or pasted character with the text so far and the place; gives what to insert, or 0 for nothing.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t typed)>;
    void SetValidator(Validator validator) { Validate = std::move(validator); }
    void SetLimit(int characters) { m_Limit = characters; }
    /// Unlike a field that is not interactable, it is not greyed.
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }
    void SetTextTint(Color tint) { m_TextTint = tint; }

    bool IsEditing() const { return HasFocus() && IsUsable() && WantsTyping(); }

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { event.Stop(); }
    void OnDrag(const PointerEvent& event) override;
    bool WantsTyping() const override { return !m_ReadOnly; }
    void OnTyped(std::string_view text) override;
    bool OnKey(Control key) override;
    void Paint(UiPainter& painter) override;

    bool MoveCursor(Control key);
    bool Edit(Control key);
    void UseShortcut(Control key);
    char32_t Accept(int index, char32_t typed) const;
    void CommitEdit();

    Rect TextBox() const { return m_Padding.Inside(TheRect()->LocalRect()); }
    TextLayout& CurrentLayout();
    int IndexAt(Vec2 screenPoint);
    void ScrollToCursor();
    void PaintSelection(UiPainter& painter, Vec2 corner);

    std::string m_Text, m_Placeholder;
    int m_Limit = 0;
    bool m_Password = false, m_MultiLine = false, m_DigitsOnly = false, m_ReadOnly = false;
    float m_FontSize = 18;
    Color m_TextTint = Colors::Black, m_SelectionTint{0.3f, 0.6f, 1, 0.4f};
    UiEdges m_Padding;
    OperationCalls m_OnChange, m_OnSubmit;

    Validator Validate;
    TextEditor Editor;
    TextLayout Layout;
    /// Empty when the layout is stale.
    std::optional<Vec2> LaidOutBox;
    /// How far the text is moved to keep the cursor in view.
    Vec2 Scroll{0};
    double BlinkStart = 0, LastPress = -1;
};

}  // namespace vh
