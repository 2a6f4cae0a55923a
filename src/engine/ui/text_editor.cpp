/*
 * Edits a text around a cursor and a mark, with the selection lying between them, whichever comes
 * first. MoveTo clamps the cursor to the text, so callers may pass an index that runs past either
 * end. Inserting and erasing both remove the selection first and leave cursor and mark together.
 */
#include "engine/ui/text_editor.h"

namespace vh {
namespace {

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n'; }

}  // namespace

void TextEditor::Replace(std::u32string characters) {
    m_Characters = std::move(characters);
    MoveTo(Length(), false);
}

std::u32string TextEditor::Selection() const {
    return m_Characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::MoveTo(int index, bool select) {
    m_Cursor = std::clamp(index, 0, Length());
    if (!select) m_Mark = m_Cursor;
}

void TextEditor::Step(int direction, bool word, bool select) {
    if (HasSelection() && !select) {
        MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd(), false);
    } else {
        MoveTo(Neighbour(direction, word), select);
    }
}

void TextEditor::SelectAll() {
    m_Mark = 0;
    m_Cursor = Length();
}

// In "one two", index 5 puts the mark at 4 and the cursor at 7.
void TextEditor::SelectWordAt(int index) {
    MoveTo(index, false);
    while (m_Mark > 0 && !IsBlank(m_Characters[m_Mark - 1])) --m_Mark;
    while (m_Cursor < Length() && !IsBlank(m_Characters[m_Cursor])) ++m_Cursor;
}

void TextEditor::Insert(std::u32string_view typed, int limit, const Filter& filter) {
    for (const char32_t character : typed) {
        // The selection does not count towards the limit, so a full text can still be typed over.
        if (Length() - (SelectionEnd() - SelectionBegin()) >= limit) return;
        const char32_t accepted = filter(SelectionBegin(), character);
        if (accepted == 0) continue;
        // Only an accepted character erases the selection, so typing that is refused throughout
        // leaves it alone. After the first one there is nothing left to erase.
        EraseSelection();
        m_Characters.insert(m_Characters.begin() + m_Cursor, accepted);
        MoveTo(m_Cursor + 1, false);
    }
}

void TextEditor::Erase(int direction, bool word) {
    if (!HasSelection()) MoveTo(Neighbour(direction, word), true);
    EraseSelection();
}

int TextEditor::Neighbour(int direction, bool word) const {
    if (!word) return m_Cursor + direction;
    int index = m_Cursor;
    // Blanks are crossed first, then the word behind them: going left from the end of "one two "
    // stops at 4.
    for (const bool blanks : {true, false}) {
        while (direction < 0 ? index > 0 : index < Length()) {
            if (IsBlank(m_Characters[direction < 0 ? index - 1 : index]) != blanks) break;
            index += direction;
        }
    }
    return index;
}

void TextEditor::EraseSelection() {
    const int begin = SelectionBegin();
    m_Characters.erase(begin, SelectionEnd() - begin);
    MoveTo(begin, false);
}

}  // namespace vh
