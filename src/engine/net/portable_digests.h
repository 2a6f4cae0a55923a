#pragma once

#include "engine/base/byte_reader.h"

namespace vh {

/// The digests of digests.h in plain code, for a platform without a cryptography library. The same results.
namespace PortableDigests {

Bytes Md5(ByteSpan data);
Bytes Sha256(ByteSpan data);
Bytes HmacSha256(ByteSpan key, ByteSpan data);

}  // namespace PortableDigests
}  // namespace vh
