#include "backend/message.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/enum_names.h"

namespace vh {
namespace {

template <class T>
const T& Expect(const Message& message, std::size_t index, std::string_view wanted) {
    const Message::Value& value = message[index];
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw InvalidDataTypeException("Index {} is not of type {}, it is of type {}.", index, wanted,
                                   EnumName(Message::ValueToDataType(value)));
}

}  // namespace

Message::MessageDataType Message::ValueToDataType(const Value& value) {
    using enum MessageDataType;
    constexpr std::array Codes{STRING, INT, UINT, FLOAT, DOUBLE, BOOL, BYTE_ARRAY, BYTE, USHORT};
    static_assert(Codes.size() == std::variant_size_v<Value>);
    if (value.valueless_by_exception()) throw GameError("Message data cannot be null.");
    return Codes[value.index()];
}

std::vector<Message::MessageDataType> Message::PropertyDataTypes() const {
    std::vector<MessageDataType> codes;
    codes.reserve(m_Properties.size());
    for (const Value& value : m_Properties) codes.push_back(ValueToDataType(value));
    return codes;
}

Message& Message::AddValuesOf(const Message& other, std::size_t first) {
    for (std::size_t i = first, count = other.Count(); i < count; ++i) m_Properties.push_back(other[i]);
    return *this;
}

void Message::InsertAt(std::size_t index, std::string text) {
    if (index > Count()) throw GameError("Message \"{}\" has no place {} for a value.", m_Type, index);
    m_Properties.emplace(m_Properties.begin() + static_cast<std::ptrdiff_t>(index), std::move(text));
}

const Message::Value& Message::operator[](std::size_t index) const {
    if (index >= Count()) throw GameError("Message \"{}\" has no value {}, only {} values.", m_Type, index, Count());
    return m_Properties[index];
}

Message::Value& Message::operator[](std::size_t index) { return const_cast<Value&>(std::as_const(*this)[index]); }

const std::string& Message::GetString(std::size_t index) const { return Expect<std::string>(*this, index, "string"); }
std::int32_t Message::GetInt(std::size_t index) const { return Expect<std::int32_t>(*this, index, "int"); }
std::uint8_t Message::GetByte(std::size_t index) const { return Expect<std::uint8_t>(*this, index, "byte"); }
std::uint16_t Message::GetUShort(std::size_t index) const { return Expect<std::uint16_t>(*this, index, "ushort"); }
bool Message::GetBoolean(std::size_t index) const { return Expect<bool>(*this, index, "bool"); }
const Bytes& Message::GetByteArray(std::size_t index) const { return Expect<Bytes>(*this, index, "byte array"); }

std::uint32_t Message::GetUInt(std::size_t index) const {
    const Value& value = (*this)[index];
    if (const auto* narrow = std::get_if<std::uint16_t>(&value)) return *narrow;
    if (const auto* byte = std::get_if<std::uint8_t>(&value)) return *byte;
    if (const auto* whole = std::get_if<std::int32_t>(&value); whole && *whole >= 0) {
        return static_cast<std::uint32_t>(*whole);
    }
    return Expect<std::uint32_t>(*this, index, "uint");
}

float Message::GetFloat(std::size_t index) const {
    if (const auto* whole = std::get_if<std::int32_t>(&(*this)[index])) return static_cast<float>(*whole);
    return Expect<float>(*this, index, "float");
}

Vec3 Message::GetVec3(std::size_t first) const {
    const Vec3 vector{GetFloat(first), GetFloat(first + 1), GetFloat(first + 2)};
    if (std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z)) return vector;
    throw GameError("The vector at value {} of message \"{}\" is not finite.", first, m_Type);
}

std::string Message::GetString(std::size_t index, std::string_view fallback) const {
    return index < Count() ? GetString(index) : std::string(fallback);
}

std::uint32_t Message::GetUInt(std::size_t index, std::uint32_t fallback) const {
    return index < Count() ? GetUInt(index) : fallback;
}

std::uint8_t Message::GetByte(std::size_t index, std::uint8_t fallback) const {
    return index < Count() ? GetByte(index) : fallback;
}

float Message::GetFloat(std::size_t index, float fallback) const {
    return index < Count() ? GetFloat(index) : fallback;
}

bool Message::GetBoolean(std::size_t index, bool fallback) const {
    return index < Count() ? GetBoolean(index) : fallback;
}

}  // namespace vh
