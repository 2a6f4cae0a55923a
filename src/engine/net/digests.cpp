/*
 * Computes the digests with OpenSSL as raw bytes, and throws a `GameError` when the library
 * reports failure.
 */
#include "engine/net/digests.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace vh {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteSpan data) {
    // Sized for OpenSSL's longest digest, then cut to what was written: 16 bytes for MD5, 32 for
    // SHA-256.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(data.data(), data.size(), digest.data(), &size, algorithm, nullptr)) {
        throw GameError("This system cannot compute {} digests.", EVP_MD_get0_name(algorithm));
    }
    digest.resize(size);
    return digest;
}

}  // namespace

Bytes Md5(ByteSpan data) { return Digest(EVP_md5(), data); }
Bytes Sha256(ByteSpan data) { return Digest(EVP_sha256(), data); }

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    // An empty span may hold a null pointer; `HMAC` gets a non-null one with length 0 instead.
    const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &size)) {
        throw GameError("This system cannot compute keyed digests.");
    }
    digest.resize(size);
    return digest;
}

}  // namespace vh
