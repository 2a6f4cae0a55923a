/*
 * Builds an `InputAction` for each entry of an action file and lets only those of the current map
 * listen. `m_Actions` and the file's list share their indices, which is how an action's map is
 * found.
 */
#include "engine/input/input_maps.h"

#include "engine/base/lists.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(InputMaps, Component, m_File, m_Map)

InputAction& InputMaps::Action(std::string_view map, std::string_view name) {
    MakeActions();
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        if (m_File->Actions[i].Map == map && m_Actions[i].Name() == name) return m_Actions[i];
    }
    throw GameError("The input map \"{}\" has no action \"{}\".", map, name);
}

void InputMaps::SwitchMap(std::string map) {
    // Checked before `m_Map` changes, so a failed switch leaves the old map at work.
    if (!m_File || !AnyOf(m_File->Actions, [&](const ActionFile::Action& action) { return action.Map == map; })) {
        throw GameError("There is no input map \"{}\".", map);
    }
    m_Map = std::move(map);
    Listen(m_Listening);
}

// On demand, because a component earlier on the object may ask before this one is created.
void InputMaps::MakeActions() {
    // Without a file the list stays empty, and `Action` then throws.
    if (!m_File || !m_Actions.empty()) return;
    for (const ActionFile::Action& described : m_File->Actions) {
        InputAction& action = m_Actions.emplace_back(described.Name);
        for (Control button : described.Buttons) action.Bind(button);
        for (const DirectionsBinding& directions : described.Directions) action.Bind(directions);
        for (const StickBinding& stick : described.Sticks) action.Bind(stick);
    }
}

void InputMaps::Listen(bool listening) {
    MakeActions();
    m_Listening = listening;
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        // Safe to repeat, as `Enable` and `Disable` do nothing to an action already in that state.
        m_Listening && m_File->Actions[i].Map == m_Map ? m_Actions[i].Enable() : m_Actions[i].Disable();
    }
}

}  // namespace vh
