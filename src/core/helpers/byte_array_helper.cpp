/*
 * Holds the text side of the byte helpers: packing a string and printing bytes as bits.
 */
#include "core/helpers/byte_array_helper.h"

#include "engine/base/text.h"

namespace vh::ByteArrayHelper {

// No length is written, and `ReadString` needs one.
void AddString(Bytes& bytes, std::string_view text) { AddBytesToList(bytes, AsBytes(ToAscii(text))); }

std::string ToBits(ByteSpan bytes) {
    std::vector<std::string> groups;
    for (const std::uint8_t byte : bytes) groups.push_back(fmt::format("{:08b}", byte));
    return Join(groups, ", ");
}

}  // namespace vh::ByteArrayHelper
