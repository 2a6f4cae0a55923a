/*
 * Writes bytes as hex or Base64, reads Base64 back, and escapes text for URLs and forms.
 */
#include "engine/net/encoding.h"

#include <fmt/core.h>

#include <algorithm>

namespace vh {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string ToHex(ByteSpan bytes, std::string_view separator) {
    std::string text;
    // The bytes 0A and FF with ":" between them give "0a:ff".
    for (const std::uint8_t byte : bytes) text += fmt::format("{}{:02x}", text.empty() ? "" : separator, byte);
    return text;
}

std::string ToBase64(ByteSpan bytes) {
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - first);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[first + i] : 0u);
        // A group of `count` bytes fills `count` + 1 digits, and "=" the rest. The single byte
        // 0x4D makes the group 0x4D0000, whose digits 19 and 16 give "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? Base64Digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off at most two; any other "=" is no digit and fails below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        const std::size_t digit = Base64Digits.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // "TQ" collects 12 bits, 1232; shifted right by 4 that is 0x4D again. Leftover bits
            // are dropped, and the cast cuts off older ones.
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Without the cast, a signed `char` above 0x7F would print as a negative number. A space
        // becomes "%20".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
    }
    return encoded;
}

std::string FormEncode(const TextMap& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // Names and values are escaped, so an "&" or "=" inside them cannot pass for a separator.
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return form;
}

}  // namespace vh
