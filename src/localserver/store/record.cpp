/*
 * Edits a list kept as one text: each change splits the text, alters the copy and writes the whole
 * list back.
 */
#include "localserver/store/record.h"

namespace vh::server {

int ListAttribute::Count(std::string_view word) const {
    const std::vector<std::string> words = (*this)();
    return static_cast<int>(std::count(words.begin(), words.end(), word));
}

void ListAttribute::Append(std::string_view word) const {
    // A stored comma would split the word in two at the next read.
    if (word.empty() || Contains(word, ",")) throw GameError("\"{}\" cannot be stored in a list.", word);
    std::vector<std::string> words = (*this)();
    words.emplace_back(word);
    Set(words);
}

bool ListAttribute::Add(std::string_view word) const {
    if (Has(word)) return false;
    Append(word);
    return true;
}

bool ListAttribute::Remove(std::string_view word) const {
    std::vector<std::string> words = (*this)();
    const int index = IndexOf(words, word);
    if (index < 0) return false;
    words.erase(words.begin() + index);
    // Removing the last word sets an empty text, which makes the row drop the name altogether.
    Set(words);
    return true;
}

}  // namespace vh::server
