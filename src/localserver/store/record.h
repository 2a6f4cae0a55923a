#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/base/lists.h"
#include "engine/base/numbers.h"
#include "localserver/store/row.h"

namespace vh::server {

/// A typed view of a row, valid for the current request. It holds no copy, so any number of views of one row agree.
///
///     struct Bank : Record {
///         static constexpr std::string_view Table = "Banks";
///         Attribute<std::int32_t> Coins{Data, "coins"};
///     };
///     world.Rows.Get<Bank>(name).Coins.Add(50);
struct Record {
    Row& Data;

    bool Exists() const { return !Data.IsEmpty(); }
};

/// One named value of a record: a number of any type, `bool`, `std::string` or `Bytes`.
template <class T>
class Attribute {
    static constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    using Stored = std::conditional_t<IsNumber, double, T>;

public:
    Attribute(Row& row, std::string_view name, T fallback = {})
        : Data(row), Name(name), Fallback(std::move(fallback)) {}

    T operator()() const {
        const Stored* stored = Data.Find<Stored>(Name);
        return stored ? Narrow(*stored) : Fallback;
    }
    bool IsSet() const { return Data.Has(Name); }
    void Set(T value) const { Data.Set(Name, static_cast<Stored>(std::move(value))); }
    void Remove() const { Data.Remove(Name); }

    /// Stops at the limits of the type.
    void Add(double amount) const requires IsNumber { Set(Narrow((*this)() + amount)); }

private:
    static T Narrow(const Stored& value) {
        if constexpr (IsNumber && std::is_integral_v<T>) {
            return Truncate<T>(value);
        } else {
            return static_cast<T>(value);
        }
    }

    Row& Data;
    std::string_view Name;
    T Fallback;
};

/// A set of words stored as one text with commas between them.
class ListAttribute {
public:
    ListAttribute(Row& row, std::string_view name) : Text(row, name) {}

    std::vector<std::string> operator()() const { return SplitList(Text()); }
    void Set(const std::vector<std::string>& words) const { Text.Set(Join(words, ",")); }
    bool Has(std::string_view word) const { return Count(word) > 0; }
    int Count(std::string_view word) const;

    /// Adds the word even when it is there already. Throws for an empty word or one with a comma.
    void Append(std::string_view word) const;
    /// False when the word is there already.
    bool Add(std::string_view word) const;
    /// Removes one occurrence; false when there is none.
    bool Remove(std::string_view word) const;

private:
    Attribute<std::string> Text;
};

}  // namespace vh::server
