#pragma once

#include <deque>
#include <string>

#include "engine/input/action_file.h"
#include "engine/scene/component.h"

namespace vh {

/// The player's input component: the actions of a file, of which one map at a time listens. Disabling the component
/// silences them all. Subscriptions stay through every switch.
class InputMaps final : public Component {
public:
    void Describe(Members& members) override;

    /// An action of the current map, or of a named one. Throws when there is none. It lives as long as this component.
    InputAction& Action(std::string_view name) { return Action(m_Map, name); }
    InputAction& Action(std::string_view map, std::string_view name);

    const std::string& CurrentMap() const { return m_Map; }
    /// Cancels what is held in the old map. While the component is disabled it only chooses the map for later.
    void SwitchMap(std::string map);

private:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

    void MakeActions();
    void Listen(bool listening);

    Asset<ActionFile> m_File;
    std::string m_Map;
    /// In the order of the file's.
    std::deque<InputAction> m_Actions;
    bool m_Listening = false;
};

}  // namespace vh
