/*
 * Parses XML with pugixml and copies the result into a tree of `XmlElement` that no longer needs
 * the parser's document. `Converter` first notes where the lines of the text end, so that each
 * element and attribute can carry its file and line. Later lookups and checks use that place to
 * throw a `ContentError` that points into the content file.
 */
#include "engine/base/xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/lists.h"

namespace vh {
namespace {

// The root has depth 0, so an element at depth 100 still passes. The limit bounds the recursion of
// `Convert`.
constexpr int MaxDepth = 100;

class Converter {
public:
    Converter(std::string_view text, std::string fileName) : File(std::make_shared<std::string>(std::move(fileName))) {
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            LineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    SourceLine LineAt(std::ptrdiff_t offset) const {
        const auto linesBefore = std::lower_bound(LineEnds.begin(), LineEnds.end(), offset) - LineEnds.begin();
        return {File, static_cast<int>(linesBefore) + 1};
    }

    /// Fills `element` in place, with room made first for its attributes and children, since a catalogue holds many.
    void Convert(pugi::xml_node node, int depth, XmlElement& element) const {
        element.Name = node.name();
        element.Source = LineAt(node.offset_debug());
        if (depth > MaxDepth) element.Fail("elements are nested too deeply");
        std::size_t attributes = 0, children = 0;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            ++attributes;
        }
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            children += child.type() == pugi::node_element ? 1 : 0;
        }
        element.Attributes.reserve(attributes);
        element.Children.reserve(children);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Checked before the attribute is added, so `Find` has at most one match in a parsed
            // element.
            if (element.Has(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.Attributes.push_back({attribute.name(), attribute.value(), element.Source});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                // The new child is filled where it lies. The reference holds because nothing else
                // is added to this list until the call returns.
                Convert(child, depth + 1, element.Children.emplace_back());
            } else {
                // Text and CDATA on both sides of a child element run together here;
                // `parse_default` has already left out comments.
                element.Text += child.value();
            }
        }
    }

private:
    // Shared by all the places made here, so the name outlives the converter.
    std::shared_ptr<const std::string> File;
    std::vector<std::ptrdiff_t> LineEnds;
};

}  // namespace

std::string SourceLine::ToString() const { return fmt::format("{}:{}", File ? *File : "(code)", Line); }

void SourceLine::Fail(std::string_view reason) const { throw ContentError("{}: {}", ToString(), reason); }

XmlElement XmlElement::Parse(std::string_view text, std::string fileName) {
    const Converter converter(text, std::move(fileName));
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from guessing and converting, so its offsets remain byte
    // positions in `text`, as `LineAt` needs.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) converter.LineAt(result.offset).Fail(result.description());
    XmlElement root;
    converter.Convert(document.document_element(), 0, root);
    return root;
}

const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    return FindIf(Attributes, [&](const XmlAttribute& a) { return a.Name == attribute; });
}

// The fallback stands in only for a missing attribute; one that is present but empty gives an
// empty text.
std::string XmlElement::Value(std::string_view attribute, std::string_view fallback) const {
    const XmlAttribute* found = Find(attribute);
    return found ? found->Value : std::string(fallback);
}

// The reference points into `Attributes`, so a later `Set` may change it or leave it dangling.
const std::string& XmlElement::Required(std::string_view attribute) const {
    const XmlAttribute* found = Find(attribute);
    if (!found) Fail(fmt::format("<{}> needs \"{}\"", Name, attribute));
    return found->Value;
}

void XmlElement::Set(XmlAttribute attribute) {
    // A replaced attribute keeps its position but takes the new value and the new source.
    if (auto* found = FindIf(Attributes, [&](const XmlAttribute& a) { return a.Name == attribute.Name; })) {
        *found = std::move(attribute);
    } else {
        Attributes.push_back(std::move(attribute));
    }
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> attributes) const {
    for (const XmlAttribute& attribute : Attributes) {
        if (!IsIn(attribute.Name, attributes)) {
            // Blames the attribute's own place, which differs from the element's when `Set`
            // brought it from elsewhere.
            attribute.Source.Fail(fmt::format("<{}> has no attribute \"{}\"", Name, attribute.Name));
        }
    }
}

const XmlElement* XmlElement::FirstChild(std::string_view name) const {
    return FindIf(Children, [&](const XmlElement& child) { return child.Name == name; });
}

}  // namespace vh
