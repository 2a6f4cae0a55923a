#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "backend/errors.h"
#include "engine/base/byte_reader.h"
#include "engine/base/math.h"

namespace vh {

namespace detail {
template <class T, class... Types>
inline constexpr bool IsOneOf = (std::is_same_v<T, Types> || ...);
}

/// The C++ type decides the wire type, with no conversion: `1.5f` is a FLOAT, `1.5` a DOUBLE, `1` an INT, `1u` a UINT.
/// A `Vec3` stands for three FLOATs. Anything else, such as `size_t`, `char` or an enumerator, needs a cast.
template <class T>
concept MessageValue = detail::IsOneOf < std::decay_t<T>,
        std::string, std::string_view,
const char*, char*, std::int32_t, std::uint32_t, float, double, bool, Bytes, std::uint8_t, std::uint16_t, Vec3 > ;

struct MessageRun;

/// What the client and the room server exchange: a type and a list of typed values.
class Message {
public:
    /// The codes of the wire. LONG is reserved, and neither written nor read.
    enum class MessageDataType { STRING, INT, UINT, FLOAT, DOUBLE, BOOL, BYTE_ARRAY, LONG, BYTE, USHORT };
    using Value =
        std::variant<std::string, std::int32_t, std::uint32_t, float, double, bool, Bytes, std::uint8_t, std::uint16_t>;

    static constexpr std::string_view EOF_MARKER = "<EOF>";
    static constexpr std::size_t MaxTextLength = 255;
    static constexpr std::size_t MaxByteArrayLength = 65535;

    template <MessageValue... Values>
    explicit Message(std::string_view type, const Values&... values) : m_Type(type) {
        m_Properties.reserve(sizeof...(values));
        Add(values...);
    }

    const std::string& Type() const { return m_Type; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(m_Properties.size()); }
    const std::vector<Value>& Properties() const { return m_Properties; }
    /// The code of each value, element for element.
    std::vector<MessageDataType> PropertyDataTypes() const;
    /// Throws for a value that holds nothing, as one left behind by a failed assignment does.
    static MessageDataType ValueToDataType(const Value& value);

    template <MessageValue... Values>
    Message& Add(const Values&... values) {
        (Append(values), ...);
        return *this;
    }
    /// Appends the values of another message, from its value `first` on.
    Message& AddValuesOf(const Message& other, std::size_t first = 0);
    void InsertAt(std::size_t index, std::string text);

    // An index outside the values throws, and so does a value of another type.
    const Value& operator[](std::size_t index) const;
    Value& operator[](std::size_t index);
    const std::string& GetString(std::size_t index) const;
    std::int32_t GetInt(std::size_t index) const;
    /// Also reads a USHORT, a BYTE, or an INT that is not negative.
    std::uint32_t GetUInt(std::size_t index) const;
    std::uint8_t GetByte(std::size_t index) const;
    std::uint16_t GetUShort(std::size_t index) const;
    /// Also reads an INT.
    float GetFloat(std::size_t index) const;
    bool GetBoolean(std::size_t index) const;
    const Bytes& GetByteArray(std::size_t index) const;
    /// Three floats in a row; throws unless all are finite.
    Vec3 GetVec3(std::size_t first) const;

    // The fallback stands in for a value beyond the last, not for one of another type.
    std::string GetString(std::size_t index, std::string_view fallback) const;
    std::uint32_t GetUInt(std::size_t index, std::uint32_t fallback) const;
    std::uint8_t GetByte(std::size_t index, std::uint8_t fallback) const;
    float GetFloat(std::size_t index, float fallback) const;
    bool GetBoolean(std::size_t index, bool fallback) const;

    bool operator==(const Message&) const = default;

    /// The bytes of the wire, end marker included. Throws when something is too long or would read as the marker.
    static Bytes Serialize(const Message& message);
    /// Whether `Serialize` takes it, so that a caller can refuse a player's words before anything changes.
    static bool CanSerialize(const Message& message);
    /// One message from its bytes without the marker.
    static Message Deserialize(ByteSpan bytes);
    /// Cuts a run of received bytes at its markers. Throws when any of its messages cannot be decoded.
    static MessageRun FindFullMessages(ByteSpan data);

private:
    template <class T>
    void Append(const T& value) {
        if constexpr (std::is_same_v<T, Vec3>) {
            Add(value.x, value.y, value.z);
        } else if constexpr (std::is_pointer_v<T>) {
            if (!value) throw GameError("Message data cannot be null.");
            m_Properties.emplace_back(std::in_place_type<std::string>, value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_Properties.emplace_back(std::in_place_type<std::string>, value);
        } else {
            m_Properties.emplace_back(std::in_place_type<T>, value);
        }
    }

    std::string m_Type;
    std::vector<Value> m_Properties;
};

/// The complete messages of a run of bytes, and what follows the last of them.
struct MessageRun {
    std::vector<Message> Messages;
    Bytes LeftOver;
};

}  // namespace vh
