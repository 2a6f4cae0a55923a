/*
 * Flips its state on a click that TakeClick accepts and then tells the listeners, while the mark
 * is shown or hidden during layout.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(Toggle, Widget, m_On, m_Mark, m_OnChange)

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!TakeClick(event)) return;
    m_On = !m_On;
    m_OnChange.Invoke();
    ChangedDispatcher.Raise(m_On);
}

void Toggle::BeforeChildrenLayout() {
    if (m_Mark) m_Mark->SetActive(m_On);
}

}  // namespace vh
