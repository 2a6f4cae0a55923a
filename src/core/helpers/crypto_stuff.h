#pragma once

#include "engine/base/text.h"
#include "engine/net/digests.h"
#include "engine/net/encoding.h"

namespace vh::CryptoStuff {

/// 32 lower-case hexadecimal digits. A character outside ASCII counts as "?".
inline std::string CalculateMD5Hash(std::string_view input) { return ToHex(Md5(AsBytes(ToAscii(input)))); }

}  // namespace vh::CryptoStuff
