#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/xml.h"

namespace vh {

/// How a value travels from one key to the next.
enum class Interpolation { Smooth, Linear, Step };

/// A list of keys as content writes it, such as "0:0 0.2:-40 0.5:0" or "step 0:eyes open 2:eyes shut", with the
/// values still as text. A value without a time is a single key at time 0.
struct KeyList {
    struct Key {
        float Time = 0;
        std::string Value;
    };

    /// Throws when there is no key or the times go backward.
    static KeyList Parse(std::string_view text);

    Interpolation Ease = Interpolation::Smooth;
    std::vector<Key> Keys;
};

/// The blank-separated words of a text.
std::vector<std::string> SplitWords(std::string_view text);
/// Throws when the text is not a number.
float ReadNumber(std::string_view text);

/// Runs `read`, and gives any error that it throws this place in the content.
template <class Read>
auto ReadAt(const SourceLine& source, Read read) {
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const GameError& error) {
        source.Fail(error.what());
    }
}

/// A number that may not be negative; `fallback` when the attribute is absent.
float ReadAmount(const XmlElement& element, std::string_view attribute, float fallback);

}  // namespace vh
