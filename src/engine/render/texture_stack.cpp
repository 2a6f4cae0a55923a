/*
 * Loads a list of pages from XML, checks that they fit together and links both ways: pages own the
 * stack through shared pointers, while the stack watches them through weak ones, so the two do not
 * keep each other alive.
 */
#include "engine/render/texture_stack.h"

#include "engine/scene/fields.h"

namespace vh {
namespace {

struct StackDefinition {
    void Describe(Members& members);

    std::vector<Asset<Texture>> Pages;
};

VH_DESCRIBE_STRUCT(StackDefinition, Pages)

}  // namespace

Asset<TextureStack> TextureStack::Load(const AssetEntry& entry) {
    StackDefinition read;
    ReadMembers([&](Members& members) { read.Describe(members); }, *entry.Xml, nullptr, {"name", "labels"});
    if (read.Pages.empty() || read.Pages.size() > MostPages) {
        entry.Xml->Fail(fmt::format("a stack needs from 1 to {} Pages", MostPages));
    }
    for (const Asset<Texture>& page : read.Pages) {
        if (!page) entry.Xml->Fail("a stack cannot have an empty page");
        if (page->Size() != read.Pages.front()->Size()) entry.Xml->Fail("the Pages of a stack must have one size");
        if (page->Stack()) entry.Xml->Fail("a page can lie in only one stack");
    }
    Asset<TextureStack> stack(new TextureStack());
    stack->m_Width = read.Pages.front()->Width();
    stack->m_Height = read.Pages.front()->Height();
    stack->m_Count = static_cast<int>(read.Pages.size());
    // Layers count from 0 in the order of Pages, so the third page gets layer 2, the index that
    // `Page` takes.
    for (std::size_t layer = 0; layer < read.Pages.size(); ++layer) {
        read.Pages[layer]->m_Stack = stack;
        read.Pages[layer]->m_Layer = static_cast<int>(layer);
        stack->m_Pages.push_back(read.Pages[layer]);
    }
    return stack;
}

bool TextureStack::IsReady() const {
    bool ready = true;
    for (const auto& page : m_Pages) {
        // The page is asked before `ready` is looked at, so one unready page does not keep later
        // ones from starting to decode. A page that is gone counts as ready.
        if (const auto alive = page.lock()) ready = alive->IsReady() && ready;
    }
    return ready;
}

}  // namespace vh
