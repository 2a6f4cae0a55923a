#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace vh {

/// A document of dialogues, written in content as `<all>` with one `<dialogue id="…">` for each. Inside a dialogue,
/// a follow-up `<next>` or a response `<option>`, a node holds its `<text>`, the `<action>`s it performs, and either a
/// `<next>` or up to six `<option>`s.
struct DialogueTree {
    static constexpr std::string_view Kind = "all";
    static Asset<DialogueTree> Load(const AssetEntry& entry);

    /// Reads a document written in code.
    static Asset<DialogueTree> Parse(std::string_view xml, std::string fileName);

    /// The dialogue whose id equals `id` as a number ("07" is 7), or none.
    const XmlElement* Dialogue(std::uint32_t id) const;

    /// The words of a node: the inner text of its first `<text>`, without the blanks around it.
    static std::string Text(const XmlElement& node);
    static bool HasText(const XmlElement& node) { return node.FirstChild("text") != nullptr; }
    /// The node's children of one name, in document order.
    static std::vector<const XmlElement*> Children(const XmlElement& node, std::string_view name);

    XmlElement Root;
};

}  // namespace vh
