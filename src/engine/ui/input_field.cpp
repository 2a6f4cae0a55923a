/*
 * Lets the player edit a text. Editor holds the code points, the cursor and the selection, while
 * m_Text is the encoded copy that is shown and reported. Edits go to Editor first, and CommitEdit
 * then updates m_Text, discards the layout and raises the change. CurrentLayout rebuilds the
 * layout on demand; Paint draws it moved by Scroll, and IndexAt undoes that same offset to find
 * the character under a pointer.
 */
#include "engine/ui/input_field.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_painter.h"

namespace vh {
namespace {

/// For a field without a limit of its own, so that a huge paste cannot stall the game.
constexpr int LongestText = 4000;
constexpr char32_t PasswordDot = U'\u2022';
constexpr float PlaceholderAlpha = 0.5f;
constexpr float CursorWidth = 2;
constexpr double BlinkPeriod = 1, DoubleClickTime = 0.35;

bool IsControlCharacter(char32_t code) { return code < U' ' || (code >= 0x7F && code < 0xA0); }

}  // namespace

VH_DESCRIBE(InputField, Widget, m_Text, m_Placeholder, m_Limit, m_Password, m_MultiLine, m_DigitsOnly, m_ReadOnly,
            m_FontSize, m_TextTint, m_SelectionTint, m_Padding, m_OnChange, m_OnSubmit)

void InputField::SetText(std::string_view text) {
    // Setting the same text again raises nothing. Otherwise the change is reported just like
    // typing, but Accept and m_Limit are not consulted.
    if (text == m_Text) return;
    Editor.Replace(ToCodePoints(text));
    CommitEdit();
}

std::string InputField::ShownText() const {
    if (m_Text.empty()) return m_Placeholder;
    // One dot per code point keeps the indices of the layout equal to those of Editor.
    return m_Password ? FromCodePoints(std::u32string(Editor.Length(), PasswordDot)) : m_Text;
}

void InputField::OnCreate() {
    Widget::OnCreate();
    // Loaded without CommitEdit, so creating the field reports no change.
    Editor.Replace(ToCodePoints(m_Text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // A press from the keys lands at the widget's centre, which would throw the cursor there.
    if (event.FromKeys || !IsEditing()) return;
    const int index = IndexAt(event.Position);
    // The second press must come within 0.35 seconds and hit the index where the first left the
    // cursor. A password is selected whole, so that its word breaks do not show.
    if (Time::Now() - LastPress < DoubleClickTime && index == Editor.Cursor()) {
        m_Password ? Editor.SelectAll() : Editor.SelectWordAt(index);
    } else {
        Editor.MoveTo(index, Input::IsShiftDown());
    }
    // Restarting the blink makes the cursor visible at once where it was put.
    LastPress = BlinkStart = Time::Now();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsEditing()) Editor.MoveTo(IndexAt(event.Position), true);
}

void InputField::OnTyped(std::string_view text) {
    Editor.Insert(ToCodePoints(text), m_Limit > 0 ? m_Limit : LongestText,
                  [this](int index, char32_t typed) { return Accept(index, typed); });
    CommitEdit();
}

bool InputField::OnKey(Control key) {
    BlinkStart = Time::Now();
    // Some keyboards report the key that types their third characters as Ctrl with Alt.
    if (Input::IsCtrlDown() && !Input::IsDown(Control::RightAlt)) UseShortcut(key);
    // The key of a shortcut passes through here as well; for a letter both calls decline, so OnKey
    // returns false.
    return MoveCursor(key) || Edit(key);
}

bool InputField::MoveCursor(Control key) {
    const bool select = Input::IsShiftDown();
    const Caret caret = CurrentLayout().CaretAt(Editor.Cursor());
    // Aims at the middle of a line counted from the cursor's. With the foot at 100 and a height of
    // 20, one line up is 130 and one down is 90. Layout can be used directly because CurrentLayout
    // has just refreshed it.
    const auto moveTo = [&](float x, float linesUp) {
        Editor.MoveTo(Layout.IndexAt({x, caret.Position.y + caret.Height * (0.5f + linesUp)}), select);
    };
    if (key == Control::LeftArrow || key == Control::RightArrow) {
        Editor.Step(key == Control::LeftArrow ? -1 : 1, Input::IsCtrlDown(), select);
    } else if (key == Control::Home || key == Control::End) {
        // A point far beyond either side is nearest to the line's first or last index.
        moveTo(key == Control::Home ? -TextLayout::Unbounded : TextLayout::Unbounded, 0);
    } else if (key == Control::UpArrow && caret.Line > 0) {
        // On the first line Up is declined, as Down is on the last, so FocusKeys can steer away
        // from the field with it.
        moveTo(caret.Position.x, 1);
    } else if (key == Control::DownArrow && caret.Line + 1 < Layout.LineCount()) {
        moveTo(caret.Position.x, -1);
    } else {
        return false;
    }
    return true;
}

bool InputField::Edit(Control key) {
    const bool isEnter = key == Control::Enter || key == Control::NumpadEnter;
    if (key == Control::Backspace || key == Control::Delete) {
        Editor.Erase(key == Control::Backspace ? -1 : 1, Input::IsCtrlDown());
        CommitEdit();
    } else if (isEnter && m_MultiLine) {
        OnTyped("\n");
    } else if (isEnter) {
        // Copied because an operation run by m_OnSubmit may change m_Text before the event is
        // raised.
        const std::string submitted = m_Text;
        m_OnSubmit.Invoke();
        SubmittedDispatcher.Raise(submitted);
    } else {
        return false;
    }
    return true;
}

void InputField::UseShortcut(Control key) {
    if (key == Control::A) Editor.SelectAll();
    if (key == Control::V) OnTyped(Input::Clipboard());
    // A password can be replaced from the clipboard but is not copied or cut to it.
    if ((key != Control::C && key != Control::X) || !Editor.HasSelection() || m_Password) return;
    Input::SetClipboard(FromCodePoints(Editor.Selection()));
    if (key == Control::X) Edit(Control::Delete);
}

// Returns the character to insert, or 0 to refuse it. Tabs, and line feeds in a single-line field,
// become spaces before the other checks, so a digits-only field drops them and Validate sees the
// converted character.
char32_t InputField::Accept(int index, char32_t typed) const {
    if (typed == U'\t' || (typed == U'\n' && !m_MultiLine)) typed = U' ';
    if (typed != U'\n' && IsControlCharacter(typed)) return 0;
    if (m_DigitsOnly && (typed < U'0' || typed > U'9')) return 0;
    // With a Validate, the answer starts as a refusal and stands if that call yields no result.
    char32_t accepted = Validate ? 0 : typed;
    if (Validate) Guard(Name(), [&] { accepted = Validate(FromCodePoints(Editor.Characters()), index, typed); });
    return accepted;
}

void InputField::CommitEdit() {
    const std::string edited = FromCodePoints(Editor.Characters());
    if (edited == m_Text) return;
    // Stored before anyone is told, so a handler that sets this same text again ends at the
    // comparison in SetText. The event carries the local copy, as a handler may have changed
    // m_Text meanwhile.
    m_Text = edited;
    LaidOutBox.reset();
    m_OnChange.Invoke();
    ChangedDispatcher.Raise(edited);
}

TextLayout& InputField::CurrentLayout() {
    // An empty LaidOutBox equals no size, so resetting it forces a new layout even if the box is
    // unchanged.
    if (const Vec2 box = TextBox().Size(); LaidOutBox != box) {
        LaidOutBox = box;
        const VerticalAlign vertical = m_MultiLine ? VerticalAlign::Top : VerticalAlign::Middle;
        Layout.Set(ShownText(), {.Size = m_FontSize, .Wrap = m_MultiLine, .Vertical = vertical}, box);
    }
    return Layout;
}

int InputField::IndexAt(Vec2 screenPoint) {
    return CurrentLayout().IndexAt(TheRect()->FromScreen(screenPoint) - TextBox().Min - Scroll);
}

void InputField::ScrollToCursor() {
    // The cursor's width is added so that it still fits after the last letter. Without editing,
    // index 0 is used below, which shows the start of the text.
    const Vec2 box = TextBox().Size(), overflow = glm::max(CurrentLayout().Size() + Vec2(CursorWidth, 0) - box, 0.0f);
    const Caret caret = Layout.CaretAt(IsEditing() ? Editor.Cursor() : 0);
    if (m_MultiLine) {
        Scroll.y =
            std::max(std::min({Scroll.y, overflow.y, box.y - caret.Height - caret.Position.y}), -caret.Position.y);
    } else {
        // Scrolls just far enough to keep the cursor inside. In a box 100 wide, a text of 150 with
        // the cursor at its end gives min(0, 100 - 2 - 150) = -52, which puts the cursor at 98.
        // Moved to 30, it gives max(-52, -52, -30) = -30, and the cursor stands at the left edge.
        Scroll.x =
            std::min(std::max({Scroll.x, -overflow.x, -caret.Position.x}), box.x - CursorWidth - caret.Position.x);
    }
}

void InputField::Paint(UiPainter& painter) {
    // Must come first: it also refreshes Layout, which the rest of the painting reads directly.
    ScrollToCursor();
    const Rect box = TextBox();
    const Vec2 corner = box.Min + Scroll;
    UiPainter clipped = painter;
    // The margin keeps a cursor at the very edge from being cut off.
    clipped.ClipTo({box.Min - CursorWidth, box.Max + CursorWidth});

    // Painted before the text, so that the letters lie on top of the selection.
    if (IsEditing()) PaintSelection(clipped, corner);
    clipped.Draw(Layout, corner, m_Text.empty() ? m_TextTint.WithAlpha(PlaceholderAlpha) : m_TextTint);
    // Shown for the first half of each period, counted from the last key or press.
    if (IsEditing() && std::fmod(Time::Now() - BlinkStart, BlinkPeriod) < BlinkPeriod / 2) {
        const Caret caret = Layout.CaretAt(Editor.Cursor());
        const Vec2 foot = corner + caret.Position - Vec2(CursorWidth / 2, 0);
        clipped.Fill(Rect::FromSize(foot, {CursorWidth, caret.Height}), m_TextTint);
    }
}

void InputField::PaintSelection(UiPainter& painter, Vec2 corner) {
    for (int index = Editor.SelectionBegin(); index < Editor.SelectionEnd(); ++index) {
        const Caret from = Layout.CaretAt(index), to = Layout.CaretAt(index + 1);
        // When the next index stands on another line, the difference in x means nothing, so the
        // character that ends the line gets a narrow strip.
        const float width = to.Line == from.Line ? to.Position.x - from.Position.x : CursorWidth;
        painter.Fill(Rect::FromSize(corner + from.Position, {width, from.Height}), m_SelectionTint);
    }
}

}  // namespace vh
