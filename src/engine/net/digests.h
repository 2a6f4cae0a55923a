#pragma once

#include "engine/base/byte_reader.h"

// `AsBytes` makes the input of a text, and `ToHex` (encoding.h) a text of the result.
namespace vh {

Bytes Md5(ByteSpan data);
Bytes Sha256(ByteSpan data);
Bytes HmacSha256(ByteSpan key, ByteSpan data);

}  // namespace vh
