/*
 * Keeps the chosen index and, on a click, builds a popup in the canvas: a backdrop over
 * everything, with the list and one button per option inside. A picked button leads to Choose,
 * which closes the popup and reports a changed index; the backdrop's dismissal just closes it.
 * Popup holds the backdrop's object, which owns the list as its child.
 */
#include "engine/ui/drop_down.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"

namespace vh {
namespace {

/// Covers the screen behind an open list, and reports any attempt to leave it.
class Backdrop final : public Widget {
public:
    Event<> DismissedDispatcher;

private:
    bool CanTakeFocus() const override { return false; }
    void OnPointerClick(const PointerEvent&) override { OnCancel(); }
    // Returning true ends the search up the parents in FocusKeys, so Escape closes the list and
    // goes no further.
    bool OnCancel() override {
        DismissedDispatcher.Raise();
        return true;
    }
};

}  // namespace

VH_DESCRIBE(DropDown, Widget, m_Options, m_Index, m_Label, m_List, m_Item, m_OnChange)

void DropDown::SetIndex(int index) {
    // With three options, 5 becomes 2. Without options the upper bound is -1 and the outer max
    // yields 0, for which Caption gives an empty text.
    m_Index = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    if (m_Label) m_Label->SetText(Caption());
}

std::string_view DropDown::Caption() const {
    return static_cast<std::size_t>(m_Index) < m_Options.size() ? m_Options[m_Index] : std::string_view();
}

void DropDown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    SetIndex(m_Index);
}

void DropDown::OnCreate() {
    Widget::OnCreate();
    SetIndex(m_Index);
}

void DropDown::OnDisable() {
    Widget::OnDisable();
    // The popup hangs under the canvas, not under this widget, so it would stay on screen without
    // this.
    if (Popup) Popup->DestroyObject();
}

void DropDown::OnPointerClick(const PointerEvent& event) {
    if (TakeClick(event)) Open();
}

void DropDown::Open() {
    const Ref<UiImage> cover = UiImage::Create("drop-down list", FindInParents<Canvas>()->TheObject());
    cover->Tint = Colors::Clear;
    cover->TheRect()->StretchOverParent();
    cover->Add<Backdrop>()->DismissedDispatcher.Add(this, &DropDown::Close);
    Popup = cover->TheObject();

    const Ref<Object> list = Instantiate(m_List, Popup);
    for (int index = 0; index < static_cast<int>(m_Options.size()); ++index) AddItem(list, index);
    PlaceList(*list->Require<UiRect>());
}

void DropDown::AddItem(Ref<Object> list, int index) {
    const Ref<Button> item = Instantiate(m_Item, list)->Require<Button>();
    item->SetName(m_Options[index]);
    item->Caption()->SetText(m_Options[index]);
    item->ClickedDispatcher.Add(this, [this, index] { Choose(index); });
    if (const Ref<Object> mark = item->Child("mark")) mark->SetActive(index == m_Index);
    if (index == m_Index) item->Focus();
}

void DropDown::PlaceList(UiRect& list) const {
    const UiRect& screen = *Popup->Require<UiRect>();
    const Rect own = TheRect()->ScreenRect();
    const Vec2 low = screen.FromScreen(own.Min), high = screen.FromScreen(own.Max);
    list.SetWidth(high.x - low.x);
    // The width must be set before the layout runs, and the height is known only after it. With
    // the canvas's bottom at 0 and this widget's lower edge at 150, a list 200 high does not fit
    // below and opens upwards from the top edge.
    Ui::LayOut(list);
    const bool fitsBelow = low.y - list.Height() >= screen.LocalRect().Min.y;
    list.PlaceCorner({low.x, fitsBelow ? low.y - list.Height() : high.y});
}

void DropDown::Close() {
    Popup->DestroyObject();
    // The focus was on an item that is going away, so it returns here.
    Focus();
}

void DropDown::Choose(int index) {
    Close();
    // Picking the current option again closes the list without raising a change.
    if (index == m_Index) return;
    SetIndex(index);
    m_OnChange.Invoke();
    ChangedDispatcher.Raise(m_Index);
}

}  // namespace vh
