/*
 * Searches a lower-case copy of the text for listed words, and masks them in the original.
 */
#include "core/helpers/swear_filter.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace vh::SwearFilter {
namespace {

// Words match anywhere, so none may be part of an everyday word such as "class".
constexpr std::string_view SwearWords[] = {"fuck",  "shit", "bitch",  "cunt",  "asshole",
                                           "whore", "slut", "faggot", "nigger"};

}  // namespace

bool ContainsProfanity(std::string_view text) {
    const std::string lower = ToLower(text);
    return AnyOf(SwearWords, [&](std::string_view word) { return Contains(lower, word); });
}

std::string RemoveProfanity(std::string_view text) {
    std::string masked(text);
    for (const std::string_view word : SwearWords) {
        // Made anew for each word, so that the search sees the masks already set.
        const std::string lower = ToLower(masked);
        for (std::size_t at = lower.find(word); at != lower.npos; at = lower.find(word, at + word.size())) {
            // The mask is as long as the word, so positions found in `lower` stay right for
            // `masked`. Its first letter comes from the list and is therefore lower-case, even
            // where the text had a capital.
            masked.replace(at, word.size(), SubstituteSwear(word));
        }
    }
    return masked;
}

std::string SubstituteSwear(std::string_view swearWord) {
    std::string mask(swearWord.substr(0, 1));
    mask.resize(swearWord.size(), '*');
    return mask;
}

}  // namespace vh::SwearFilter
