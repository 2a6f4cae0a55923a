#pragma once

#include "engine/scene/operation_calls.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"

namespace vh {

class Label;

/// Shows one of a few options, and opens a list of them all above everything else.
class DropDown final : public Widget {
public:
    /// With the new index; raised by the player's changes only.
    Event<int> ChangedDispatcher;

    int Index() const { return m_Index; }
    /// Kept within the options.
    void SetIndex(int index);
    /// The text of the chosen option.
    std::string_view Caption() const;
    void SetOptions(std::vector<std::string> options);

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Open();
    void AddItem(Ref<Object> list, int index);
    void PlaceList(UiRect& list) const;
    void Close();
    void Choose(int index);

    std::vector<std::string> m_Options;
    int m_Index = 0;
    Ref<Label> m_Label;
    /// A layout, and a button with a label and a child "mark" that only the chosen one shows.
    Asset<Template> m_List, m_Item;
    OperationCalls m_OnChange;

    Ref<Object> Popup;
};

}  // namespace vh
