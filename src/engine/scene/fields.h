#pragma once

#include <any>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/operation_calls.h"

// How content reaches into a class. A header declares `void Describe(Members& members) override;`, and the source file,
// which includes this header, defines it with `VH_DESCRIBE`. docs/content.md lists the forms of values.
namespace vh {

/// What content says about one field: an attribute's text, or a child element.
struct FieldSource {
    std::string_view Text;
    /// The object that "@name" is looked up from.
    Ref<Object> Holder = nullptr;
    const XmlElement* Element = nullptr;

    FieldSource WithText(std::string_view text) const { return {text, Holder}; }
    /// The object named by "@name", or none for an empty text.
    Ref<Object> ReferencedObject() const;
    [[noreturn]] void Reject(std::string_view expected) const;
};

/// From each original to its copy, while an object is cloned.
using CloneMap = std::unordered_map<const Node*, Node*>;

// A type becomes a field type by an overload of `ReadField`, which throws on a bad value. A plain struct becomes one by
// having `void Describe(Members&)`.
void ReadField(bool& value, const FieldSource& source);
void ReadField(std::string& value, const FieldSource& source);
void ReadField(Vec2& value, const FieldSource& source);
void ReadField(Vec3& value, const FieldSource& source);
void ReadField(Vec4& value, const FieldSource& source);
void ReadField(Color& value, const FieldSource& source);
void ReadField(LayerMask& value, const FieldSource& source);
void ReadField(OperationCalls& value, const FieldSource& source);

/// Sets described fields from an element's attributes and children, skipping `ignored` attributes. Throws a
/// `ContentError` at the first fault.
void ReadMembers(const std::function<void(Members&)>& describe, const XmlElement& element, Ref<Object> holder,
                 std::initializer_list<std::string_view> ignored = {});
void RemapMembers(const std::function<void(Members&)>& describe, const CloneMap& copies);

template <class T>
concept Described = requires(T& value, Members& members) {
    value.Describe(members);
};

template <Described T>
void ReadField(T& value, const FieldSource& source) {
    if (!source.Element) source.Reject("an element of its own");
    ReadMembers([&](Members& members) { value.Describe(members); }, *source.Element, source.Holder);
}

template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
void ReadField(T& value, const FieldSource& source) {
    std::optional<T> read;
    if constexpr (std::is_enum_v<T>) {
        read = ParseEnum<T>(source.Text);
    } else {
        read = Parse<T>(source.Text);
    }
    if (!read) source.Reject(fmt::format("a value of type {}", TypeName<T>()));
    value = *read;
}

template <class T>
void ReadField(Ref<T>& value, const FieldSource& source) {
    const Ref<Object> object = source.ReferencedObject();
    if constexpr (std::is_same_v<T, Object>) {
        value = object;
    } else {
        value = object ? object->Require<T>() : nullptr;
    }
}

template <class T>
void ReadField(Asset<T>& value, const FieldSource& source) {
    value = source.Text.empty() ? nullptr : Assets::Get<T>(source.Text);
}

template <class T>
void ReadField(AssetReference<T>& value, const FieldSource& source) {
    if (!source.Text.empty() && !Assets::Exists<T>(source.Text)) source.Reject(fmt::format("a known {}", T::Kind));
    value.Address = source.Text;
}

template <class T>
void ReadField(std::optional<T>& value, const FieldSource& source) {
    if (source.Text.empty() && !source.Element) return value.reset();
    ReadField(value.emplace(), source);
}

/// An attribute gives the whole list, separated by commas; each child element adds one entry.
template <class T>
void ReadField(std::vector<T>& list, const FieldSource& source) {
    if (source.Element) return ReadField(list.emplace_back(), source);
    list.clear();
    for (const std::string& entry : SplitList(source.Text)) ReadField(list.emplace_back(), source.WithText(entry));
}

namespace detail {

template <class T>
void Remap(T& value, const CloneMap& copies) {
    if constexpr (Described<T>) RemapMembers([&](Members& members) { value.Describe(members); }, copies);
}
template <class T>
void Remap(Ref<T>& value, const CloneMap& copies) {
    if (const auto copy = copies.find(value.Pointer()); copy != copies.end()) value = static_cast<T*>(copy->second);
}
void Remap(OperationCalls& value, const CloneMap& copies);
template <class T>
void Remap(std::vector<T>& list, const CloneMap& copies) {
    for (T& entry : list) Remap(entry, copies);
}

struct FieldType {
    const std::type_info* Type;
    std::size_t FloatCount;
    void (*Read)(void* field, const FieldSource&);
    std::any (*Save)(const void* field);
    void (*Restore)(void* field, const std::any&);
    void (*RemapReferences)(void* field, const CloneMap&);
};

template <class T>
inline constexpr bool IsFloats = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                 std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

template <class T>
inline constexpr FieldType FieldTypeOf{
    &typeid(T),
    IsFloats<T> ? sizeof(T) / sizeof(float) : 0,
    [](void* field, const FieldSource& source) { ReadField(*static_cast<T*>(field), source); },
    [](const void* field) { return std::any(*static_cast<const T*>(field)); },
    [](void* field, const std::any& saved) { *static_cast<T*>(field) = std::any_cast<const T&>(saved); },
    [](void* field, const CloneMap& copies) { Remap(*static_cast<T*>(field), copies); }};

}  // namespace detail

/// One described field of one live instance; valid as long as that instance.
class Field {
public:
    Field() = default;
    template <class T>
    static Field Of(T& value) {
        return Field(&value, &detail::FieldTypeOf<T>);
    }

    explicit operator bool() const { return Address != nullptr; }
    void Read(const FieldSource& source) const { Type->Read(Address, source); }
    /// The numbers of a float, vector or colour; empty for any other type.
    std::span<float> Floats() const { return {static_cast<float*>(Address), Type->FloatCount}; }
    template <class T>
    T* As() const {
        return *Type->Type == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
    std::any Save() const { return Type->Save(Address); }
    void Restore(const std::any& saved) const { Type->Restore(Address, saved); }
    void RemapReferences(const CloneMap& copies) const { Type->RemapReferences(Address, copies); }

private:
    Field(void* address, const detail::FieldType* type) : Address(address), Type(type) {}

    void* Address = nullptr;
    const detail::FieldType* Type = nullptr;
};

/// Walks the fields and operations that a class describes.
class Members {
public:
    /// For a field whose name in content differs from its name in code.
    template <class T>
    void Add(std::string_view name, T& field) {
        OnField(name.starts_with("m_") ? name.substr(2) : name, Field::Of(field));
    }

    template <class Self, class Class, class T, std::enable_if_t<!std::is_function_v<T>, int> = 0>
    void Add(std::string_view name, Self* self, T Class::*field) {
        Add(name, self->*field);
    }
    template <class Self, class Class, class Result>
    void Add(std::string_view name, Self* self, Result (Class::*operation)()) {
        if (OnOperation(name)) Perform(self, operation);
    }
    template <class Self, class Class, class Result, class Parameter>
    void Add(std::string_view name, Self* self, Result (Class::*operation)(Parameter)) {
        if (const FieldSource* source = OnOperation(name)) {
            std::decay_t<Parameter> argument{};
            ReadField(argument, *source);
            Perform(self, operation, argument);
        }
    }

protected:
    ~Members() = default;

private:
    // An operation that is a routine is started on its component.
    template <class Self, class Operation, class... Argument>
    static void Perform(Self* self, Operation operation, Argument&... argument) {
        if constexpr (std::is_same_v<decltype((self->*operation)(argument...)), Routine>) {
            self->Run((self->*operation)(argument...));
        } else {
            (self->*operation)(argument...);
        }
    }

    virtual void OnField(std::string_view, const Field&) {}
    /// The argument to call this operation with now, or null.
    virtual const FieldSource* OnOperation(std::string_view) { return nullptr; }
};

/// Every described field of an instance, in order.
std::vector<Field> ListFields(const std::function<void(Members&)>& describe);

}  // namespace vh

/// Defines `Class::Describe`: the members of `Base`, then the named fields and operations (an operation is a member
/// function that is not const and has at most one parameter). Content names a field `m_Size` as "Size".
///
///     VH_DESCRIBE(Crab, EnemyKind, HeadTop, Pinch_sound, PlaySound)
#define VH_DESCRIBE(Class, Base, ...)                 \
    void Class::Describe(::vh::Members& members) {    \
        Base::Describe(members);                      \
        VH_EXPAND(VH_EACH_MEMBER(Class, __VA_ARGS__)) \
    }

/// The same for a plain struct, which declares `void Describe(Members& members);`.
#define VH_DESCRIBE_STRUCT(Class, ...) \
    void Class::Describe(::vh::Members& members) { VH_EXPAND(VH_EACH_MEMBER(Class, __VA_ARGS__)) }

// Each rescan by VH_EXPAND unrolls one more member, up to about eighty.
#define VH_EACH_MEMBER(Class, member, ...)      \
    members.Add(#member, this, &Class::member); \
    __VA_OPT__(VH_EACH_MEMBER_AGAIN VH_PARENTHESES(Class, __VA_ARGS__))
#define VH_EACH_MEMBER_AGAIN() VH_EACH_MEMBER
#define VH_PARENTHESES ()
#define VH_EXPAND(...) VH_EXPAND_16(VH_EXPAND_16(VH_EXPAND_16(VH_EXPAND_16(__VA_ARGS__))))
#define VH_EXPAND_16(...) VH_EXPAND_4(VH_EXPAND_4(VH_EXPAND_4(VH_EXPAND_4(__VA_ARGS__))))
#define VH_EXPAND_4(...) VH_EXPAND_1(VH_EXPAND_1(VH_EXPAND_1(VH_EXPAND_1(__VA_ARGS__))))
#define VH_EXPAND_1(...) __VA_ARGS__
