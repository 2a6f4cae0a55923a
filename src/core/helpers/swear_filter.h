#pragma once

#include <string>
#include <string_view>

/// Finds offensive words in any letter case, also inside longer words.
namespace vh::SwearFilter {

bool ContainsProfanity(std::string_view text);
/// Masks each of them; the rest of the text keeps its case.
std::string RemoveProfanity(std::string_view text);
/// The first letter, and a star for each of the others.
std::string SubstituteSwear(std::string_view swearWord);

}  // namespace vh::SwearFilter
