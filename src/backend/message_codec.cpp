/*
 * Turns messages into bytes and back. An encoded message is its type as a length-prefixed text,
 * then a code byte and a payload for each property, then EOF_MARKER. No count of properties is
 * written, so reading goes on until the bytes end. The WritePayload overloads and ReadValue mirror
 * each other type by type and have to change together. FindFullMessages splits received data at
 * the markers and hands each piece, without its marker, to Deserialize.
 */
#include <algorithm>

#include "backend/message.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"

namespace vh {
namespace {

/// A broken run may be as large as the receive limit; its start is what tells the story.
constexpr std::size_t MaxBytesLogged = 2048;

void WriteText(Bytes& out, std::string_view text, const char* tooLong) {
    const std::string ascii = ToAscii(text);
    // The converted text is measured, not the original, because the length byte must count the
    // bytes that follow it. "abc" is written as 3, 'a', 'b', 'c'.
    if (ascii.size() > Message::MaxTextLength) throw GameError(tooLong);
    out.push_back(static_cast<std::uint8_t>(ascii.size()));
    out.insert(out.end(), ascii.begin(), ascii.end());
}

void WritePayload(Bytes& out, const std::string& text) {
    WriteText(out, text, "Sending string larger than 255 is currently not supported.");
}

void WritePayload(Bytes& out, const Bytes& bytes) {
    if (bytes.size() > Message::MaxByteArrayLength) {
        throw GameError("Sending byte arrays larger than {} is currently not supported.", Message::MaxByteArrayLength);
    }
    // Byte arrays have a two-byte length where texts have one byte, so ReadValue must read a
    // uint16 here.
    AppendNumber(out, static_cast<std::uint16_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Takes the remaining payload types. For strings and byte arrays the plain overloads above win,
// being exact matches that are not templates.
template <class Number>
void WritePayload(Bytes& out, Number number) {
    AppendNumber(out, number);
}

std::string ReadText(ByteReader& reader) {
    std::string text = reader.ReadText(reader.Read<std::uint8_t>());
    // The lambda takes an unsigned char because a plain char may be signed, and then no byte would
    // compare as above 127.
    std::replace_if(
        text.begin(), text.end(), [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

Message& ReadValue(ByteReader& reader, Message& message) {
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): read below when the code names no type
    const std::size_t offset = reader.Offset();
    const int code = reader.Read<std::uint8_t>();
    switch (static_cast<Message::MessageDataType>(code)) {
        using enum Message::MessageDataType;
        case STRING: return message.Add(ReadText(reader));
        case INT: return message.Add(reader.Read<std::int32_t>());
        case UINT: return message.Add(reader.Read<std::uint32_t>());
        case FLOAT: return message.Add(reader.Read<float>());
        case DOUBLE: return message.Add(reader.Read<double>());
        case BOOL: return message.Add(reader.Read<bool>());
        case BYTE: return message.Add(reader.Read<std::uint8_t>());
        case USHORT: return message.Add(reader.Read<std::uint16_t>());
        case LONG: throw GameError("Long support has not been implemented yet.");
        case BYTE_ARRAY: {
            // Take yields a span, so the bytes are copied for the message to own them.
            const ByteSpan bytes = reader.Take(reader.Read<std::uint16_t>());
            return message.Add(Bytes(bytes.begin(), bytes.end()));
        }
    }
    // Reached by codes that the enum does not name. The offset was taken before the code was read,
    // so it points at the code byte itself.
    throw InvalidDataTypeException("Data type: {} cannot be converted for message type: {} at index: {}.", code,
                                   message.Type(), offset);
}

std::string Dump(ByteSpan bytes) {
    const bool cut = bytes.size() > MaxBytesLogged;
    return ToUpper(ToHex(cut ? bytes.first(MaxBytesLogged) : bytes, "-")) + (cut ? "..." : "");
}

}  // namespace

bool Message::CanSerialize(const Message& message) {
    try {
        // Does the whole encoding and drops the result, so the answer cannot differ from what
        // Serialize accepts.
        Serialize(message);
        return true;
    } catch (const GameError&) {
        return false;
    }
}

Bytes Message::Serialize(const Message& message) {
    Bytes out;
    WriteText(out, message.Type(), "Message type cannot be over 255 in length.");
    for (const Value& value : message.Properties()) {
        // std::visit on such a value would throw std::bad_variant_access, which CanSerialize does
        // not catch.
        if (value.valueless_by_exception()) {
            throw InvalidDataTypeException("Invalid data type in message \"{}\".", message.Type());
        }
        out.push_back(static_cast<std::uint8_t>(ValueToDataType(value)));
        std::visit([&](const auto& payload) { WritePayload(out, payload); }, value);
    }
    // The marker is not escaped, so the receiver would cut the message there and read the rest as another one.
    if (Contains(AsText(out), EOF_MARKER)) {
        throw GameError("Message \"{}\" cannot be sent because it contains the end marker.", message.Type());
    }
    out.insert(out.end(), EOF_MARKER.begin(), EOF_MARKER.end());
    return out;
}

Message Message::Deserialize(ByteSpan bytes) {
    ByteReader reader(bytes);
    Message message(ReadText(reader));
    while (!reader.AtEnd()) ReadValue(reader, message);
    return message;
}

MessageRun Message::FindFullMessages(ByteSpan data) {
    MessageRun run;
    ByteSpan rest = data;
    // With two complete messages and the start of a third, the loop runs twice and the start goes
    // to LeftOver. With no marker at all, the whole input does. `end` counts from the start of
    // `rest`, not of `data`.
    for (std::size_t end; (end = AsText(rest).find(EOF_MARKER)) != std::string_view::npos;) {
        try {
            run.Messages.push_back(Deserialize(rest.first(end)));
        } catch (const GameError& error) {
            Log::Info("{}\nMessage could not be deserialized\nAll data: {}\nsingle message data: {}\neof index: {}",
                      error.what(), Dump(data), Dump(rest.first(end)), end);
            // One broken message ends the call, and the messages decoded before it are not
            // returned.
            throw;
        }
        rest = rest.subspan(end + EOF_MARKER.size());
    }
    run.LeftOver.assign(rest.begin(), rest.end());
    return run;
}

}  // namespace vh
