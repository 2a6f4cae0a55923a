/*
 * Finds dialogues and their parts in a parsed XML tree. The pointers handed out lead into Root, so
 * they hold only while the tree lives unchanged.
 */
#include "world/dialogue/dialogue_tree.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace vh {

Asset<DialogueTree> DialogueTree::Load(const AssetEntry& entry) {
    if (!entry.Xml) entry.Source.Fail("a dialogue tree is an XML document");
    return std::make_shared<DialogueTree>(DialogueTree{*entry.Xml});
}

Asset<DialogueTree> DialogueTree::Parse(std::string_view xml, std::string fileName) {
    return std::make_shared<DialogueTree>(DialogueTree{XmlElement::Parse(xml, std::move(fileName))});
}

// Searches in document order, so the first of two equal ids wins. An id that is no number is
// passed over, and "7.5" matches nothing.
const XmlElement* DialogueTree::Dialogue(std::uint32_t id) const {
    if (Root.Name != Kind) return nullptr;
    for (const XmlElement& dialogue : Root.Children) {
        if (dialogue.Name != "dialogue") continue;
        // The namespace is spelled out because the member Parse would otherwise hide the number
        // parser.
        const std::optional<double> number = vh::Parse<double>(dialogue.Value("id"));
        if (number && *number == static_cast<double>(id)) return &dialogue;
    }
    return nullptr;
}

std::string DialogueTree::Text(const XmlElement& node) {
    const XmlElement* text = node.FirstChild("text");
    return text ? std::string(Trim(text->Text)) : std::string();
}

// Looks at direct children only, not at deeper nodes.
std::vector<const XmlElement*> DialogueTree::Children(const XmlElement& node, std::string_view name) {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : node.Children) {
        if (child.Name == name) found.push_back(&child);
    }
    return found;
}

}  // namespace vh
