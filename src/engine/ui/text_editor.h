#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace vh {

/// A text with a cursor and a selection. It knows nothing of keys or of where the characters are drawn.
class TextEditor {
public:
    /// Gives the character to insert at `index` in place of the typed one, or 0 to refuse it.
    using Filter = std::function<char32_t(int index, char32_t typed)>;

    const std::u32string& Characters() const { return m_Characters; }
    int Length() const { return static_cast<int>(m_Characters.size()); }
    /// Puts the cursor at the end.
    void Replace(std::u32string characters);

    int Cursor() const { return m_Cursor; }
    int SelectionBegin() const { return std::min(m_Cursor, m_Mark); }
    int SelectionEnd() const { return std::max(m_Cursor, m_Mark); }
    bool HasSelection() const { return m_Cursor != m_Mark; }
    std::u32string Selection() const;

    void MoveTo(int index, bool select);
    /// One character or word in `direction`, -1 or 1. Leaving a selection stops at its edge.
    void Step(int direction, bool word, bool select);
    void SelectAll();
    void SelectWordAt(int index);

    /// Replaces the selection with those characters that pass the filter and fit into `limit`.
    void Insert(std::u32string_view typed, int limit, const Filter& filter);
    /// The selection, or without one a character or word in `direction`.
    void Erase(int direction, bool word);

private:
    int Neighbour(int direction, bool word) const;
    void EraseSelection();

    std::u32string m_Characters;
    int m_Cursor = 0;
    /// The end of the selection that stays where it is.
    int m_Mark = 0;
};

}  // namespace vh
