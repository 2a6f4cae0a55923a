#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace vh {

/// A place in a content file.
struct SourceLine {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// Throws a `ContentError` that names this place.
    [[noreturn]] void Fail(std::string_view reason) const;
    std::string ToString() const;
};

struct XmlAttribute {
    std::string Name, Value;
    SourceLine Source;
};

/// An element of an XML file that remembers where it came from.
struct XmlElement {
    std::string Name;
    std::vector<XmlAttribute> Attributes;
    std::vector<XmlElement> Children;
    /// The text directly inside it.
    std::string Text;
    SourceLine Source;

    /// The root element. Malformed text throws a `ContentError` that names `fileName` and the line.
    static XmlElement Parse(std::string_view text, std::string fileName);

    const XmlAttribute* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    std::string Value(std::string_view attribute, std::string_view fallback = {}) const;
    const std::string& Required(std::string_view attribute) const;
    void Set(XmlAttribute attribute);
    /// Fails on any other attribute, which is usually a misspelt one.
    void AllowOnly(std::initializer_list<std::string_view> attributes) const;

    const XmlElement* FirstChild(std::string_view name) const;

    [[noreturn]] void Fail(std::string_view reason) const { Source.Fail(reason); }
};

}  // namespace vh
