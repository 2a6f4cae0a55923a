/*
 * Checks the digests against fixed vectors and against a second, portable implementation, then
 * Base64 in both directions and the escaping of form fields. Digests are compared as hex text, so
 * that a failure prints something readable.
 */
#include "engine/net/encoding.h"

#include <gtest/gtest.h>

#include "engine/net/digests.h"
#include "engine/net/portable_digests.h"

namespace vh {
namespace {

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5(AsBytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// The browser's digests are its own code; every length around a block's end pads differently.
TEST(Digests, ThePortableOnesAgreeWithTheSystemsAtEveryPadding) {
    // Both hashes work in blocks of 64 bytes and need 9 for their padding, so the padding spills
    // into one more block from 56 and again from 120; the range covers both.
    for (std::size_t length = 0; length <= 130; ++length) {
        std::string text(length, '\0');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(i * 37 + 11);
        const ByteSpan data = AsBytes(text);
        EXPECT_EQ(ToHex(PortableDigests::Md5(data)), ToHex(Md5(data))) << length;
        EXPECT_EQ(ToHex(PortableDigests::Sha256(data)), ToHex(Sha256(data))) << length;
        // The data serves as the key here: HMAC hashes a key first once it is longer than 64
        // bytes.
        EXPECT_EQ(ToHex(PortableDigests::HmacSha256(data, AsBytes("message"))),
                  ToHex(HmacSha256(data, AsBytes("message"))))
            << length;
    }
}

TEST(Encoding, Base64GoesBothWaysAndRefusesOtherTexts) {
    // The bytes fb ff fe split into the six-bit values 62, 63, 63, 62, which brings in both
    // symbols beyond letters and digits.
    const TextMap cases{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded).value()), plain);
    }
    for (const char* bad : {"Zg", "Z===", "====", "Z=g=", "Zm 8"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Encoding, NoValueCanAddAFieldToAForm) {
    // Fields keep the order given, z before a, and a space becomes %20, not a plus.
    EXPECT_EQ(FormEncode({{"z", "a&b=c d+é"}, {"a", "-._~/"}}), "z=a%26b%3Dc%20d%2B%C3%A9&a=-._~%2F");
}

}  // namespace
}  // namespace vh
