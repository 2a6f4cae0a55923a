/*
 * Splits the text of a key list into words and gathers them into timed keys whose values stay
 * text. Number helpers for content sit alongside; they throw on bad input rather than fall back to
 * a default.
 */
#include "engine/animation/keys.h"

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/numbers.h"

namespace vh {
namespace {

// A word opens a new key only if a number stands before its first colon; any other word joins the
// value of the last key. "0:eyes open 2:eyes shut" thus gives "eyes open" at 0 and "eyes shut" at
// 2.
void AddWord(std::vector<KeyList::Key>& keys, std::string_view word) {
    const size_t colon = word.find(':');
    const auto time = colon == word.npos ? std::nullopt : Parse<float>(word.substr(0, colon));
    if (time) {
        // The first key may not be negative. Equal times are allowed and make a jump.
        if (*time < (keys.empty() ? 0 : keys.back().Time)) throw GameError("The key \"{}\" goes back in time.", word);
        keys.push_back({*time, std::string(word.substr(colon + 1))});
        return;
    }
    if (keys.empty()) keys.emplace_back();
    std::string& value = keys.back().Value;
    if (!value.empty()) value += ' ';
    value += word;
}

}  // namespace

KeyList KeyList::Parse(std::string_view text) {
    KeyList list;
    std::vector<std::string> words = SplitWords(text);
    // The first word counts as an interpolation only when a word with a colon follows, so a plain
    // value such as "step up" stays text.
    if (words.size() > 1 && IsIn(std::string_view(words[0]), {"linear", "step"}) && Contains(words[1], ":")) {
        list.Ease = words[0] == "linear" ? Interpolation::Linear : Interpolation::Step;
        words.erase(words.begin());
    }
    for (const std::string& word : words) AddWord(list.Keys, word);
    if (list.Keys.empty()) throw GameError("A list of keys is empty.");
    return list;
}

std::vector<std::string> SplitWords(std::string_view text) { return SplitList(text, ' '); }

float ReadNumber(std::string_view text) {
    const auto number = Parse<float>(text);
    if (!number) throw GameError("\"{}\" is not a number.", text);
    return *number;
}

float ReadAmount(const XmlElement& element, std::string_view attribute, float fallback) {
    const XmlAttribute* found = element.Find(attribute);
    if (!found) return fallback;
    const auto amount = Parse<float>(found->Value);
    if (!amount || *amount < 0) found->Source.Fail(fmt::format("{} must be a number of 0 or more", attribute));
    return *amount;
}

}  // namespace vh
