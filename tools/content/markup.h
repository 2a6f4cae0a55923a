#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace vh {

/// Makes text fit to stand in an XML element or in an attribute in double quotes.
inline std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace vh
