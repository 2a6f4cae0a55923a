/*
 * Computes MD5, SHA-256 and HMAC-SHA-256 over a whole buffer in memory. Both digests pad a copy of
 * the input to full 64-byte blocks, fold the blocks in order into a few 32-bit words and write
 * those words out as bytes. MD5 reads and writes its words lowest byte first, SHA-256 highest byte
 * first. The sums rely on unsigned arithmetic wrapping at 32 bits, and nothing is kept between
 * calls.
 */
#include "engine/net/portable_digests.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vh::PortableDigests {
namespace {

constexpr std::size_t BlockSize = 64;

/// Pads as both digests do: a one bit, zeros, and the length in bits in the last eight bytes of a block.
Bytes Padded(ByteSpan data, bool bigEndianLength) {
    Bytes padded(data.begin(), data.end());
    // Three bytes become 4 here, 56 with the zeros and 64 with the length. With 56 bytes the
    // length no longer fits, so the zeros run on to 120 and the result is two blocks. Empty input
    // gives one block.
    padded.push_back(0x80);
    while (padded.size() % BlockSize != BlockSize - 8) padded.push_back(0);
    // Widened before the multiplication, which would overflow a 32-bit size from 512 MiB on.
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        // Three bytes are 24 bits, 0x18: the last of the eight bytes when big-endian, the first
        // when little-endian.
        const int shift = bigEndianLength ? 56 - 8 * i : 8 * i;
        padded.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return padded;
}

constexpr std::array<std::uint32_t, 64> Md5Sines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four shifts for each group of sixteen steps, used in turn: step 21 is in group 1 at place 1, so
// it takes entry 5, a shift of 9.
constexpr std::array<int, 16> Md5Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

constexpr std::array<std::uint32_t, 64> Sha256Roots = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

}  // namespace

Bytes Md5(ByteSpan data) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const Bytes padded = Padded(data, false);
    for (std::size_t block = 0; block < padded.size(); block += BlockSize) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 16; ++i) {
            // Bytes 01 02 03 04 give 0x04030201.
            for (std::size_t b = 0; b < 4; ++b) words[i] |= std::uint32_t{padded[block + 4 * i + b]} << (8 * b);
        }
        auto [a, b, c, d] = state;
        for (std::size_t i = 0; i < 64; ++i) {
            std::uint32_t mixed = 0;
            std::size_t word = 0;
            // Each group of sixteen steps has its own mixing function and visits all sixteen words
            // in its own order. Step 17 reads word (5 * 17 + 1) % 16 = 6.
            switch (i / 16) {
                case 0: mixed = (b & c) | (~b & d), word = i; break;
                case 1: mixed = (d & b) | (~d & c), word = (5 * i + 1) % 16; break;
                case 2: mixed = b ^ c ^ d, word = (3 * i + 5) % 16; break;
                default: mixed = c ^ (b | ~d), word = (7 * i) % 16; break;
            }
            const std::uint32_t rotated =
                std::rotl(a + mixed + Md5Sines[i] + words[word], Md5Shifts[i / 16 * 4 + i % 4]);
            // The order matters: each variable takes its neighbour's old value, and b is changed
            // last, after c has received it.
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        // The block's result is added to the state it started from, which then feeds the next
        // block.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
    Bytes digest;
    for (const std::uint32_t word : state) {
        for (int b = 0; b < 4; ++b) digest.push_back(static_cast<std::uint8_t>(word >> (8 * b)));
    }
    return digest;
}

Bytes Sha256(ByteSpan data) {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const Bytes padded = Padded(data, true);
    for (std::size_t block = 0; block < padded.size(); block += BlockSize) {
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i) {
            // Bytes 01 02 03 04 give 0x01020304.
            for (std::size_t b = 0; b < 4; ++b) w[i] = (w[i] << 8) | padded[block + 4 * i + b];
        }
        // Stretches the sixteen words to sixty-four. Each new word needs those 2, 7, 15 and 16
        // places before it, so they are filled upwards.
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        auto v = state;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
            // Takes each bit from v[5] where v[4] has a one, and from v[6] where it has a zero.
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t first = v[7] + s1 + choice + Sha256Roots[i] + w[i];
            const std::uint32_t s0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            // Runs from the top down so that no value is overwritten before it has moved.
            // Afterwards v[4] holds the old v[3], to which `first` is added, and v[0] is replaced.
            for (std::size_t j = 7; j > 0; --j) v[j] = v[j - 1];
            v[4] += first;
            v[0] = first + s0 + majority;
        }
        for (std::size_t i = 0; i < 8; ++i) state[i] += v[i];
    }
    Bytes digest;
    for (const std::uint32_t word : state) {
        for (int b = 3; b >= 0; --b) digest.push_back(static_cast<std::uint8_t>(word >> (8 * b)));
    }
    return digest;
}

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
    // A key of up to 64 bytes is used as it is, a longer one is replaced by its 32-byte digest.
    // Zeros then fill the block: a 20-byte key gets 44 of them.
    Bytes block = key.size() > BlockSize ? Sha256(key) : Bytes(key.begin(), key.end());
    block.resize(BlockSize, 0);
    Bytes inner, outer;
    for (const std::uint8_t byte : block) {
        inner.push_back(byte ^ 0x36);
        outer.push_back(byte ^ 0x5c);
    }
    // The inner digest covers the first masked key and the data; the outer one covers the second
    // masked key and the inner digest.
    inner.insert(inner.end(), data.begin(), data.end());
    const Bytes innerDigest = Sha256(inner);
    outer.insert(outer.end(), innerDigest.begin(), innerDigest.end());
    return Sha256(outer);
}

}  // namespace vh::PortableDigests
