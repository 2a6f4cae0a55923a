/*
 * Walks a borrowed span of bytes from front to back, handing out slices, text and numbers. Each
 * read goes through `Take`, which checks the length before it moves the offset, so a failed read
 * leaves the position as it was. Nothing here owns the bytes: the spans and views last only as
 * long as the storage behind them.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"

namespace vh {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Reads little-endian values from bytes that came from outside; reading past the end throws.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : Data(bytes) {}

    std::size_t Offset() const { return m_Offset; }
    std::size_t Remaining() const { return Data.size() - m_Offset; }
    bool AtEnd() const { return Remaining() == 0; }

    ByteSpan Take(std::size_t count) {
        // Compared with what remains rather than added to the offset, so a huge `count` cannot
        // overflow the check.
        if (count > Remaining()) throw GameError("Needed {} bytes at offset {} of {}.", count, m_Offset, Data.size());
        m_Offset += count;
        return Data.subspan(m_Offset - count, count);
    }
    std::string ReadText(std::size_t count) { return std::string(AsText(Take(count))); }

    template <class Number>
    Number Read() {
        static_assert(std::is_arithmetic_v<Number>);
        if constexpr (std::is_same_v<Number, bool>) {
            // A byte other than 0 or 1 copied straight into a bool would be undefined behaviour.
            return Take(1)[0] != 0;
        } else {
            Number value;
            // Copied rather than cast, since the offset need not be aligned for `Number`.
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
            return value;
        }
    }

private:
    ByteSpan Data;
    std::size_t m_Offset = 0;
};

/// Appends a number as `ByteReader` reads it.
template <class Number>
void AppendNumber(Bytes& bytes, Number value) {
    static_assert(std::is_arithmetic_v<Number>);
    bytes.resize(bytes.size() + sizeof value);
    std::memcpy(bytes.data() + bytes.size() - sizeof value, &value, sizeof value);
}

}  // namespace vh
