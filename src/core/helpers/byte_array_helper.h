#pragma once

#include "engine/base/byte_reader.h"

/// The pieces of packed room messages, little-endian. Writing appends; reading past the end throws.
namespace vh::ByteArrayHelper {

inline void AddBytesToList(Bytes& list, ByteSpan bytesToAdd) {
    list.insert(list.end(), bytesToAdd.begin(), bytesToAdd.end());
}
inline void AddShort(Bytes& bytes, std::int16_t value) { AppendNumber(bytes, value); }
inline void AddFloat(Bytes& bytes, float value) { AppendNumber(bytes, value); }
/// One byte for each character, so that a length byte in front stays true: what is not ASCII becomes "?".
void AddString(Bytes& bytes, std::string_view text);

inline std::int16_t ReadShort(ByteReader& reader) { return reader.Read<std::int16_t>(); }
inline float ReadFloat(ByteReader& reader) { return reader.Read<float>(); }
inline std::string ReadString(ByteReader& reader, std::size_t stringLength) { return reader.ReadText(stringLength); }

/// "00000101, 11111111"
std::string ToBits(ByteSpan bytes);

}  // namespace vh::ByteArrayHelper
