/*
 * Pins down the wire format of messages and the errors at its limits. Serialize writes the type
 * and the tagged values and closes with "<EOF>"; FindFullMessages cuts a stream at those markers
 * and returns the messages together with the unfinished rest. Since the marker is found by its
 * bytes, the tests cover texts that contain it, markers with nothing between them and streams cut
 * in the middle of one. The getters then read values by index, and a vector takes up three of
 * them.
 */
#include "backend/message.h"

#include "engine/net/encoding.h"
#include "support/matchers.h"

namespace vh::test {
namespace {

using namespace std::literals;

enum class Colour { Red };
// Checked at compile time: std::int64_t, for one, is wider than the four-byte integers of the wire
// and would lose its upper half.
static_assert(!MessageValue<std::size_t> && !MessageValue<std::int64_t> && !MessageValue<char> &&
              !MessageValue<short> && !MessageValue<Colour> && !MessageValue<void*>);

TEST(Message, HasExactBytesOnTheWire) {
    // The type has one length byte, and a tag precedes each value. Numbers have their low byte
    // first, so 258 is 02 01 and -2 is fe ff ff ff. Texts have one length byte and byte arrays
    // two.
    const std::pair<Message, std::string> cases[] = {
        {Message("p", Vec3(1.5f, 0, -2.25f)), "01 70 03 00 00 c0 3f 03 00 00 00 00 03 00 00 10 c0"},
        {Message("*hb"), "03 2a 68 62"},
        {Message("", "hi", true), "00 00 02 68 69 05 01"},
        {Message("n", -2, 7u, 1.5), "01 6e 01 fe ff ff ff 02 07 00 00 00 04 00 00 00 00 00 00 f8 3f"},
        {Message("b", std::uint8_t{9}, std::uint16_t{258}, Bytes{1, 255}), "01 62 08 09 09 02 01 06 02 00 01 ff"},
    };
    for (const auto& [message, hex] : cases) {
        const Bytes wire = Message::Serialize(message);
        EXPECT_EQ(ToHex(wire, " "), hex + " 3c 45 4f 46 3e");
        EXPECT_THAT(Message::FindFullMessages(wire).Messages, testing::ElementsAre(message));
    }
    using enum Message::MessageDataType;
    EXPECT_THAT(Message("n", "a", -2, Vec3(0), Bytes{}).PropertyDataTypes(),
                testing::ElementsAre(STRING, INT, FLOAT, FLOAT, FLOAT, BYTE_ARRAY));
}

TEST(Message, TextsAreAsciiAndCountCharacters) {
    // "é" is one character but two bytes in UTF-8. Writing turns it into one "?", while reading
    // turns each foreign byte into its own.
    EXPECT_EQ(AsText(Message::Serialize(Message("m", "né"))), "\1m\0\2n?<EOF>"sv);
    EXPECT_EQ(Message::Deserialize(AsBytes("\1m\0\2\xc3\xa9"sv)).GetString(0), "??");
    // 254 letters and "é" make 255 characters in 256 bytes, so this fits only if characters are
    // counted.
    EXPECT_NO_THROW(Message::Serialize(Message("m", std::string(254, 'a') + "é", Bytes(65535))));
}

TEST(Message, RefusesWhatTheWireCannotCarry) {
    // In the last case the text is 4 + 56 = 60 characters long. Its length byte is 60, which is
    // "<", and together with the leading "EOF>" it forms a marker.
    const std::pair<Message, std::string> cases[] = {
        {Message(std::string(256, 't')), "Message type cannot be over 255 in length."},
        {Message("m", std::string(256, 'a')), "Sending string larger than 255 is currently not supported."},
        {Message("m", Bytes(65536)), "Sending byte arrays larger than 65535 is currently not supported."},
        {Message("m", "a<EOF>b"), "end marker"},
        {Message("m", "EOF>" + std::string('<' - 4, 'x')), "end marker"},
    };
    for (const auto& each : cases) EXPECT_THAT([&] { Message::Serialize(each.first); }, Raises(each.second));
    // The null is refused while the message is built, before it could be serialized.
    const char* missing = nullptr;
    EXPECT_THAT([&] { Message("m", "a", missing); }, Raises("Message data cannot be null."));
}

TEST(Message, RefusesBrokenBytes) {
    // The first case has an empty message between its two markers, without even a type length. The
    // second puts the unknown tag 10 at byte 6. The last announces 65535 bytes and holds one.
    const std::pair<std::string_view, std::string> cases[] = {
        {"\1m<EOF><EOF>"sv, "Needed 1 bytes"},
        {"\1e\5\1\5\1\x0a<EOF>"sv, "Data type: 10 cannot be converted for message type: e at index: 6."},
        {"\1e\7<EOF>"sv, "Long support has not been implemented yet."},
        {"\1e\6\xff\xff\1<EOF>"sv, "Needed 65535 bytes"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Message::FindFullMessages(AsBytes(each.first)); }, Raises(each.second));
    }
}

TEST(Message, AStreamMayBeCutAnywhere) {
    const ByteSpan stream = AsBytes("\1a\5\1<EOF>\1b<EOF>"sv);
    // Includes both ends, so either part may be empty. What the first call could not finish goes
    // in front of the remaining bytes, as a receiver would do it.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        MessageRun first = Message::FindFullMessages(stream.first(cut));
        first.LeftOver.insert(first.LeftOver.end(), stream.begin() + cut, stream.end());
        for (const Message& rest : Message::FindFullMessages(first.LeftOver).Messages) first.Messages.push_back(rest);
        EXPECT_THAT(first.Messages, testing::ElementsAre(Message("a", true), Message("b"))) << cut;
    }
}

// 7 is stored as an INT but passes as unsigned, while -1 does not: the value decides. A fallback
// helps past the last index, 3, but not where a value of another kind stands.
TEST(Message, GettersWidenOnlyWhereNothingIsLost) {
    const Message message("m", -1, 7, 2.5f, std::uint8_t{3});
    EXPECT_EQ(message.GetUInt(1), 7u);
    EXPECT_EQ(message.GetUInt(3), 3u);
    EXPECT_EQ(message.GetVec3(0), Vec3(-1, 7, 2.5f));
    EXPECT_EQ(message.GetString(5, "x"), "x");
    EXPECT_THAT([&] { message.GetUInt(0); }, Raises("Index 0 is not of type uint, it is of type INT."));
    EXPECT_THAT([&] { message.GetInt(2); }, Raises("Index 2 is not of type int, it is of type FLOAT."));
    EXPECT_THAT([&] { message.GetString(3, "x"); }, Raises("it is of type BYTE."));
    EXPECT_THAT([&] { message.GetInt(5); }, Raises("has no value 5"));
    EXPECT_THAT([] { Message("m", 1.f, NAN, 1.f).GetVec3(0); }, Raises("not finite"));
}

}  // namespace
}  // namespace vh::test
