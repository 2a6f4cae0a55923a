#include "screens/trade/trade_menu.h"

#include "shell/hud/main_ui.h"

namespace vh {

Ref<TradeMenu> TradeMenu::Find() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    const Ref<Object> window = root ? root->TheObject()->Child(WindowName) : nullptr;
    return window ? window->Get<TradeMenu>() : nullptr;
}

void TradeMenu::OfferItem(const std::string& item) {
    if (Locked) return;
    if (!m_YourItems.Contains(item) && m_YourItems.size() >= MaxOfferedTypes) return;
    ++m_YourItems[item];
}

void TradeMenu::UnOfferItem(const std::string& item) {
    if (Locked) return;
    std::uint32_t* count = m_YourItems.Find(item);
    if (!count) return;
    if (*count < 2) {
        m_YourItems.Remove(item);
    } else {
        --*count;
    }
}

}  // namespace vh
