/*
 * Passes each digest call straight on to `PortableDigests`, so nothing here needs OpenSSL.
 */
#include "engine/net/digests.h"
#include "engine/net/portable_digests.h"

namespace vh {

Bytes Md5(ByteSpan data) { return PortableDigests::Md5(data); }
Bytes Sha256(ByteSpan data) { return PortableDigests::Sha256(data); }
Bytes HmacSha256(ByteSpan key, ByteSpan data) { return PortableDigests::HmacSha256(key, data); }

}  // namespace vh
